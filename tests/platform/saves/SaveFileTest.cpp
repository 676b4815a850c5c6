/*
 * Takes save data from typed values in a cache, through the JSON text of a save, to the file and
 * its backup on disk. SaveCache and SaveFile are tested in memory, by writing a cache to text and
 * reading it back or by feeding in broken text. SaveWriter is tested on real files in the data
 * directory, with fault hooks that fail or hold up single steps of a write. Its writes run in the
 * background, so the tests call WaitForWrites before they look at the results. Log::Capture shows
 * which faults are reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/saves/Base64.h"
#include "platform/saves/SaveCache.h"
#include "platform/saves/SaveFile.h"
#include "platform/saves/SaveWriter.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

class SaveFileTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        _dir = Paths::DataDir();
        // One test polls this folder with fs::is_empty, which throws when the folder does not
        // exist.
        fs::create_directories(_dir);
    }
    fs::path _dir;
};

TEST_F(SaveFileTest, EveryKindRoundTripsThroughTheFileInOrder) {
    SaveCache cache;
    cache.SetText("z", "逐字 \"quoted\"\n");
    cache.SetBool("a", true);
    // The smallest 32-bit int is written as a subtraction because 2147483648 does not fit an int,
    // so negating that literal would give a wider type.
    cache.SetInt("int", -2147483647 - 1);
    cache.SetDateTime("when", 638'712'345'678'901'234);
    // Seven bytes are two groups of three and one left over, so the Base64 text needs padding.
    // Values above 127 would show a mistake with signed bytes.
    const std::vector<uint8_t> bytes{0, 1, 2, 250, 251, 252, 253};
    cache.SetBytes("bytes", bytes);
    // The empty text in the middle must come back as an entry of its own, not be dropped.
    cache.SetTextList("list", {"x", "", "y"});
    cache.SetRecord("rec", R"({"Id":"g1","Level":2})");
    cache.SetRecordList("recs", {R"({"a":1})", R"({"b":[1,2]})"});
    cache.SetInt("z", 5);  // replaces in place, kind and all

    SaveFileRead read = SaveFile::Read(SaveFile::Write(cache, 7, "2026-01-02T03:04:05.0000000Z"));
    ASSERT_TRUE(read.ok) << read.reason;
    EXPECT_EQ(read.contents.save, 7);
    EXPECT_EQ(read.contents.savedAtUtc, "2026-01-02T03:04:05.0000000Z");
    const SaveCache& back = read.contents.values;
    std::vector<std::string> keys;
    for (const auto& [key, value] : back.Values())
        keys.push_back(key);
    // Key "z" is still first although it was set again last, and it is listed once.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"z", "a", "int", "when", "bytes", "list", "rec", "recs"}));
    EXPECT_EQ(back.GetInt("z", 0), 5);
    EXPECT_TRUE(back.GetBool("a", false));
    EXPECT_EQ(back.GetInt("int", 0), -2147483647 - 1);
    EXPECT_EQ(back.GetDateTime("when", 0), 638'712'345'678'901'234);
    EXPECT_EQ(back.GetBytes("bytes"), bytes);
    EXPECT_EQ(back.GetTextList("list"), (std::vector<std::string>{"x", "", "y"}));
    EXPECT_EQ(back.GetRecord("rec"), R"({"Id":"g1","Level":2})");
    EXPECT_EQ(back.GetRecordList("recs"),
              (std::vector<std::string>{R"({"a":1})", R"({"b":[1,2]})"}));
}

TEST_F(SaveFileTest, AbsentWrongKindAndBadValuesReadAsTheDefault) {
    SaveCache cache;
    cache.SetText("text", "hello");
    // SetRaw takes a kind and JSON text as they are, so values that the typed setters would not
    // produce can reach the getters. 4294967296 is 2 to the power of 32, too large for a 32-bit
    // int, and 30 February is no date.
    cache.SetRaw("big", {SaveKind::Int, "4294967296"});
    cache.SetRaw("bytes", {SaveKind::Bytes, "\"not base64!\""});
    cache.SetRaw("when", {SaveKind::DateTime, "\"2026-02-30T00:00:00.0000000\""});
    Log::Capture log;
    EXPECT_EQ(cache.GetInt("missing", 15), 15);
    EXPECT_TRUE(log.Lines().empty());  // absence is no fault
    // A value of another kind is not converted: the caller gets its default, and the warning names
    // the key, the kind held and the kind asked for.
    EXPECT_EQ(cache.GetInt("text", 3), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"text\" holds text, not int"));
    EXPECT_EQ(cache.GetInt("big", 1), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"big\" is not a valid int"));
    EXPECT_EQ(cache.GetBytes("bytes", {9}), std::vector<uint8_t>{9});
    EXPECT_EQ(cache.GetDateTime("when", 42), 42);
    // Called without a default, the getter returns an empty result for a value of the wrong kind.
    EXPECT_FALSE(cache.GetTextList("text"));
    EXPECT_TRUE(cache.Delete("text"));
    EXPECT_FALSE(cache.HasKey("text"));
    // Deleting a key that is already gone returns false and does no harm.
    EXPECT_FALSE(cache.Delete("text"));
}

TEST_F(SaveFileTest, UnreadableFilesGiveTheirReason) {
    // 65 brackets pass the limit of 64 on their own, whether or not the objects around them are
    // counted.
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    struct Case {
        std::string text;
        std::string reason;
    };
    // Each text breaks one rule, and the reason must name that rule. The last one, all spaces, is
    // not JSON either, so its reason shows that the size is checked before parsing. The \xff case
    // is well formed except for one byte that is not UTF-8.
    const std::vector<Case> cases = {
        {"", "not JSON"},
        {R"({"format":1,"save":1,"savedAtUtc":"x","values":{)", "not JSON"},
        {"[1,2]", "not a JSON object"},
        {R"({"format":2,"save":1,"savedAtUtc":"x","values":{}})", "format 2 is newer"},
        {R"({"save":1,"savedAtUtc":"x","values":{}})", "no format"},
        {R"({"format":1,"savedAtUtc":"x","values":{}})", "no save number"},
        {R"({"format":1,"save":1,"savedAtUtc":"x","values":{"k":{"t":"float","v":1}}})",
         "no known kind"},
        {R"({"format":1,"save":1,"savedAtUtc":"x","values":{"k":{"t":"int"}}})", "missing"},
        {R"({"format":1,"save":1,"savedAtUtc":"x","values":{"k":{"t":"text","v":)" + deep + "}}}",
         "nested deeper than 64"},
        {"{\"format\":1,\"save\":1,\"savedAtUtc\":\"\xff\",\"values\":{}}", "not JSON"},
        {std::string(SaveFile::kMaxBytes + 1, ' '), "larger than 32 MiB"},
    };
    for (const Case& c : cases) {
        SaveFileRead read = SaveFile::Read(c.text);
        EXPECT_FALSE(read.ok) << c.reason;
        // Only part of the reason is compared, so the rest of the message can be reworded without
        // breaking the test.
        EXPECT_NE(read.reason.find(c.reason), std::string::npos) << read.reason;
    }
    // Brackets inside texts are no nesting.
    EXPECT_TRUE(
        SaveFile::Read(R"({"format":1,"save":0,"savedAtUtc":"x","values":{"k":{"t":"text","v":")" +
                       std::string(100, '[') + "\"}}}")
            .ok);
}

TEST_F(SaveFileTest, TextsAreEscapedAsJsonAndBrokenUtf8IsReplaced) {
    struct Case {
        std::string text, read;
    };
    // \xEF\xBF\xBD is U+FFFD, the replacement character, and each broken byte gets its own. The
    // two bytes of a cut three-byte character therefore give two of them, and the encoded
    // surrogate \xED\xA0\x80 gives three. Valid text, including control characters and a four-byte
    // emoji, comes back unchanged.
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"q\"b\\\n\t\x01", "q\"b\\\n\t\x01"},
        {"家族 \xF0\x9F\x98\x80", "家族 \xF0\x9F\x98\x80"},
        {"bad \xff end", "bad \xEF\xBF\xBD end"},
        {"cut \xE5\xAE", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SaveCache cache;
        cache.SetText("k", c.text);
        SaveFileRead read = SaveFile::Read(SaveFile::Write(cache, 1, "t"));
        ASSERT_TRUE(read.ok) << read.reason;
        EXPECT_EQ(read.contents.values.GetText("k", "?"), c.read);
    }
}

TEST_F(SaveFileTest, Base64MatchesTheStandardAndRefusesBrokenText) {
    const std::string text = "foobar";
    // Lengths 0 to 6 cover the empty input and each remainder modulo 3, so texts with no, one and
    // two padding signs are all decoded.
    for (size_t n = 0; n <= text.size(); ++n) {
        std::vector<uint8_t> bytes(text.begin(), text.begin() + static_cast<long>(n));
        std::string encoded = Base64::Encode(bytes);
        EXPECT_EQ(Base64::Decode(encoded), bytes);
    }
    // Four bytes split into "foo", which gives "Zm9v", and a lone "b", which gives "Yg==".
    EXPECT_EQ(Base64::Encode(std::vector<uint8_t>{'f', 'o', 'o', 'b'}), "Zm9vYg==");
    // In turn: a length that is not a multiple of four, padding inside the last group, padding
    // before the last group, and a character outside the alphabet.
    for (const char* bad : {"Zm9", "Zm9v=Yg=", "Zm==Zm9v", "Z!9v"})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST_F(SaveFileTest, TheWriterKeepsTheReplacedFileAsBackup) {
    const fs::path file = _dir / "ss.s3";
    const fs::path backup = _dir / "ss.bak";
    SaveWriter writer(file, backup);
    writer.Submit("one");
    // Without this wait "one" could still be queued when "two" arrives and be replaced by it, and
    // there would be no earlier file to back up.
    writer.WaitForWrites();
    EXPECT_FALSE(fs::exists(backup));
    writer.Submit("two");
    writer.WaitForWrites();
    EXPECT_EQ(FileSystem::ReadFile(file), "two");
    EXPECT_EQ(FileSystem::ReadFile(backup), "one");
    // Submissions are numbered from 1, so the second one is write 2.
    EXPECT_EQ(writer.LastWritten(), 2u);
}

TEST_F(SaveFileTest, FailedLinksCopyAndFailedWritesLeaveBothFiles) {
    const fs::path file = _dir / "ss.s3";
    const fs::path backup = _dir / "ss.bak";
    SaveWriter writer(file, backup);
    writer.Submit("one");
    writer.WaitForWrites();

    // The hook is asked before each step, and returning false makes that step fail. Here only the
    // link for the backup fails, yet the backup must still end up holding "one", which is then
    // made by copying.
    FileSystem::SetFaultHook(
        [](FileStep step, const fs::path&) { return step != FileStep::LinkBackup; });
    writer.Submit("two");
    writer.WaitForWrites();
    EXPECT_EQ(FileSystem::ReadFile(file), "two");
    EXPECT_EQ(FileSystem::ReadFile(backup), "one");

    // These are steps before or at the moment the new file takes the old one's place, so a failure
    // in any of them must leave "two" readable under the real name.
    for (FileStep failing : {FileStep::WriteTemp, FileStep::SyncTemp, FileStep::Rename}) {
        FileSystem::SetFaultHook(
            [failing](FileStep step, const fs::path&) { return step != failing; });
        // A new capture in each round means that each failure has to log its own error.
        Log::Capture log;
        writer.Submit("three");
        writer.WaitForWrites();
        EXPECT_EQ(FileSystem::ReadFile(file), "two");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be written"));
        EXPECT_EQ(FileSystem::RemoveStrayTemps(file), 0);  // a failed write cleans up after itself
    }
    // The three rounds above each count as one failure, and LastWritten stays at the last write
    // that succeeded.
    EXPECT_EQ(writer.FailedCount(), 3u);
    EXPECT_EQ(writer.LastWritten(), 2u);
}

TEST_F(SaveFileTest, ANewerWaitingWriteReplacesTheOlderOne) {
    const fs::path file = _dir / "ss.s3";
    std::mutex gate;
    // The gate is locked before the writer gets any work, so the first write is certain to stop at
    // it.
    std::unique_lock hold(gate);
    // The first write stops inside its fsync until the test lets it go.
    FileSystem::SetFaultHook([&](FileStep step, const fs::path&) {
        // The guard lives only for this one statement: it waits until the test unlocks the gate
        // and releases it at once, so later writes pass freely.
        if (step == FileStep::SyncTemp)
            std::lock_guard wait(gate);
        return true;
    });
    std::vector<uint64_t> written;
    std::mutex writtenMutex;
    SaveWriter writer(file, _dir / "ss.bak");
    // Callbacks run while the test thread is doing other work, so both lists are filled under
    // writtenMutex. The callback is set before the first Submit so that no write is missed.
    writer.SetOnWritten([&](uint64_t n, bool) {
        std::lock_guard lock(writtenMutex);
        written.push_back(n);
    });
    // Each write's own callback comes after the writer's, with the file already in place; the
    // replaced write never calls its own.
    std::vector<std::string> done;
    // The name is captured by copy because the returned callback runs after this call has ended.
    // It records the file's content and how many writes were already reported, which shows the
    // order of the two callbacks.
    auto doneWith = [&](std::string name) {
        return [&, name](bool ok) {
            std::lock_guard lock(writtenMutex);
            done.push_back(name + (ok ? " ok " : " failed ") + FileSystem::ReadFile(file).value_or("") +
                           " after " + std::to_string(written.size()));
        };
    };
    writer.Submit("1", doneWith("first"));
    // Waits until the first write has put something in the folder. Had "2" been submitted before
    // the writer picked up "1", it could have replaced "1" itself.
    while (!FileSystem::ReadFile(file) && fs::is_empty(_dir))
        std::this_thread::yield();
    writer.Submit("2", doneWith("second"));
    writer.Submit("3", doneWith("third"));
    // Must come before WaitForWrites, which would otherwise wait forever for a write that is stuck
    // at the gate.
    hold.unlock();
    writer.WaitForWrites();
    EXPECT_EQ(FileSystem::ReadFile(file), "3");
    std::lock_guard lock(writtenMutex);
    // Write 2 never started, but it used up its number, so the list goes from 1 to 3.
    EXPECT_EQ(written, (std::vector<uint64_t>{1, 3}));
    EXPECT_EQ(done, (std::vector<std::string>{"first ok 1 after 1", "third ok 3 after 2"}));
}

TEST_F(SaveFileTest, StrayTempsOfTheFileAreRemoved) {
    const fs::path file = _dir / "ss.s3";
    // WriteFileAtomic is used here simply to create two files with temp-style names. Only the one
    // that starts with the save's own file name may be removed, since the other could belong to
    // another file's write.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(_dir / "ss.s3.tmp-1-2", "x"));
    ASSERT_TRUE(FileSystem::WriteFileAtomic(_dir / "other.tmp-1-2", "x"));
    EXPECT_EQ(FileSystem::RemoveStrayTemps(file), 1);
    EXPECT_TRUE(fs::exists(_dir / "other.tmp-1-2"));
}

}  // namespace
