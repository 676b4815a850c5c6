// File helpers over a scratch folder, and the screenshot's PNG file.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/FileHelper.h"
#include "core/PngEncoder.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "testing/CoreFixture.h"

namespace fs = std::filesystem;

namespace {

// Gives a test a scratch folder of its own, named by process id and test name so that runs side by
// side do not share files. The data folder setting is global, so it is saved here and put back
// afterwards; the screenshot tests change it.
class FileHelperTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        _dir = fs::temp_directory_path() /
               ("kelvaro-files-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an aborted run could carry the same name;
        // its files would upset the tests that expect paths to be absent.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        _savedData = platform::Paths::DataDir();
    }
    void TearDown() override {
        platform::Paths::SetDataDir(_savedData);
        fs::remove_all(_dir);
        CoreTest::TearDown();
    }

    std::string Path(const std::string& relative) const { return (_dir / relative).string(); }

    // A file that cannot be opened reads as an empty string, so a missing copy shows up as a text
    // mismatch and not as an exception.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the code under test opens the file.
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    fs::path _dir;
    fs::path _savedData;
};

TEST_F(FileHelperTest, TextRoundTripsAndAByteOrderMarkIsDropped) {
    FileHelper::WriteAllText(Path("a/b/text.txt"), "\u5bb6\u65cf\n");
    EXPECT_EQ(FileHelper::ReadAllText(Path("a/b/text.txt")), "\u5bb6\u65cf\n");
    FileHelper::WriteAllText(Path("a/b/text.txt"), "replaced");
    EXPECT_EQ(FileHelper::ReadAllText(Path("a/b/text.txt")), "replaced");

    // The hex escape ends at the h, which is no hex digit, so the file holds the three mark bytes
    // and five letters.
    Write(Path("bom.txt"), "\xEF\xBB\xBFhello");
    EXPECT_EQ(FileHelper::ReadAllText(Path("bom.txt")), "hello");
}

TEST_F(FileHelperTest, FailuresOfReadAndWriteAreLoggedWarnings) {
    platform::Log::Capture capture;
    EXPECT_EQ(FileHelper::ReadAllText(Path("missing.txt")), std::nullopt);
    Write(Path("file"), "x");
    FileHelper::WriteAllText(Path("file/inside.txt"), "y");  // a file stands where a folder must
    // One warning for the failed read and one for the failed write; neither call throws.
    EXPECT_EQ(capture.Count(platform::LogLevel::Warning), 2);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "missing.txt"));
}

TEST_F(FileHelperTest, FolderOperations) {
    FileHelper::CreateFileDir(Path("x/y/z.txt"));
    EXPECT_TRUE(fs::is_directory(Path("x/y")));
    EXPECT_FALSE(fs::exists(Path("x/y/z.txt")));

    Write(Path("x/y/z.txt"), "1");
    FileHelper::DeleteFile(Path("x/y/z.txt"));
    EXPECT_FALSE(fs::exists(Path("x/y/z.txt")));
    // Without an expectation this still checks something: an exception here would fail the test.
    FileHelper::DeleteFile(Path("x/y/z.txt"));  // gone already: nothing to do

    Write(Path("x/y/w.txt"), "1");
    FileHelper::DeleteDir(Path("x"));
    EXPECT_FALSE(fs::exists(Path("x")));
    FileHelper::DeleteDir(Path("x"));
}

TEST_F(FileHelperTest, CopyDirectoryNeverReplacesAnExistingFile) {
    Write(Path("src/a.txt"), "new a");
    Write(Path("src/b.txt"), "new b");
    Write(Path("src/sub/deep/c.txt"), "new c");
    Write(Path("dst/a.txt"), "old a");

    FileHelper::CopyDirectory(Path("src"), Path("dst"));
    EXPECT_EQ(Read(Path("dst/a.txt")), "old a");
    EXPECT_EQ(Read(Path("dst/b.txt")), "new b");
    EXPECT_EQ(Read(Path("dst/sub/deep/c.txt")), "new c");
    // On POSIX a backslash is an ordinary character in a name, so joining paths with one would
    // leave a file called dst\b.txt beside the dst folder.
    EXPECT_FALSE(fs::exists(Path("dst\\b.txt")));
}

TEST_F(FileHelperTest, CopyDirectoryLogsAFailureAndStops) {
    platform::Log::Capture capture;
    FileHelper::CopyDirectory(Path("no-such-folder"), Path("dst"));
    EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1);
}

// Reads back what PngEncoder wrote: the chunks, their CRCs and the inflated rows.
struct DecodedPng {
    uint32_t width = 0, height = 0;
    // The last five bytes of IHDR: bit depth, colour type, compression, filter and interlace.
    std::string header;
    // Inflated rows, top first, each led by its filter byte.
    std::vector<uint8_t> raw;
    std::vector<std::string> chunkTypes;
};

// Bytes 00 00 00 0D give 13. The cast to uint8_t matters where char is signed, since 0x89 would
// otherwise widen to a negative value. at + 3 must lie inside s.
uint32_t BigEndian(const std::string& s, size_t at) {
    return (uint32_t{static_cast<uint8_t>(s[at])} << 24) |
           (uint32_t{static_cast<uint8_t>(s[at + 1])} << 16) |
           (uint32_t{static_cast<uint8_t>(s[at + 2])} << 8) |
           uint32_t{static_cast<uint8_t>(s[at + 3])};
}

DecodedPng DecodePng(const std::string& png) {
    DecodedPng out;
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::string idat;
    // A chunk is length, type, data and CRC, so it takes 12 bytes plus its data. IHDR at 8 with 13
    // data bytes puts the next chunk at 33.
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t length = BigEndian(png, at);
        std::string type = png.substr(at + 4, 4);
        std::string data = png.substr(at + 8, length);
        // The CRC covers the type and the data but not the length field, hence the start at at +
        // 4.
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), length + 4);
        EXPECT_EQ(BigEndian(png, at + 8 + length), crc) << type;
        out.chunkTypes.push_back(type);
        if (type == "IHDR") {
            out.width = BigEndian(data, 0);
            out.height = BigEndian(data, 4);
            out.header = data.substr(8);
        }
        if (type == "IDAT") idat += data;
        at += 12 + length;
    }
    // One filter byte a row: a 2 by 2 image gives (2 * 4 + 1) * 2 = 18 bytes.
    out.raw.resize((out.width * 4 + 1) * out.height);
    // Goes in as the buffer's capacity and comes back as the bytes written, so too few rows are
    // caught by the size check below.
    uLongf size = out.raw.size();
    EXPECT_EQ(uncompress(out.raw.data(), &size, reinterpret_cast<const Bytef*>(idat.data()),
                         idat.size()),
              Z_OK);
    EXPECT_EQ(size, out.raw.size());
    return out;
}

TEST_F(FileHelperTest, ScreenshotIsAPngFileNamedByTheLocalTime) {
    platform::Paths::SetDataDir(Path("data"));
    Clock::SetLocalOffset(28800);
    // The offset is 8 hours, so 23:04:05 UTC on 5 March is 07:04:05 on 6 March locally; the file
    // name would differ in day and hour if UTC were used.
    Clock::SetUtcNow(DateTime::FromParts(2024, 3, 5, 23, 4, 5, DateTimeKind::Utc));
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 128,   // top row
                                         0, 0, 255, 255, 10, 20, 30, 0};   // bottom row

    std::optional<std::string> path = FileHelper::WriteCaptureScreenshot(2, 2, pixels);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, Path("data") + "/CaptureScreenshot_20240306-070405.png");

    DecodedPng png = DecodePng(Read(*path));
    EXPECT_EQ(png.chunkTypes, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    EXPECT_EQ(png.width, 2u);
    EXPECT_EQ(png.height, 2u);
    EXPECT_EQ(png.header, std::string("\x08\x06\x00\x00\x00", 5));  // 8-bit RGBA
    // Filter byte 0 means the row is stored unfiltered, so the pixels must appear unchanged,
    // including the colour of the one with alpha 0.
    std::vector<uint8_t> expected = {0};
    expected.insert(expected.end(), pixels.begin(), pixels.begin() + 8);
    expected.push_back(0);
    expected.insert(expected.end(), pixels.begin() + 8, pixels.end());
    EXPECT_EQ(png.raw, expected);
}

TEST_F(FileHelperTest, ScreenshotOfMismatchedPixelsWritesNothing) {
    platform::Paths::SetDataDir(Path("data"));
    platform::Log::Capture capture;
    // 2 by 2 RGBA needs 16 bytes; this is one short.
    EXPECT_EQ(FileHelper::WriteCaptureScreenshot(2, 2, std::vector<uint8_t>(15)), std::nullopt);
    // Here the byte count does match the size, 0 for 0, and the empty image is still refused.
    EXPECT_EQ(FileHelper::WriteCaptureScreenshot(0, 0, {}), std::nullopt);
    EXPECT_EQ(PngEncoder::EncodeRgba(-1, 4, {}), "");
    EXPECT_FALSE(fs::exists(Path("data")));
}

}  // namespace
