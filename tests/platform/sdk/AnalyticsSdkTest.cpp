/*
 * Checks what the analytics and crash reporting code leaves on disk. Each test points the data
 * folder at its own scratch directory, drives AnalyticsSdk or CrashReporter, and then reads the
 * written files back, with events stored as one JSON object per line. The SDK keeps static state,
 * so a test that plays a second launch calls ResetForTests and then Start again, while the files
 * carry over unless the test removes them. Damaged files are written before the code that has to
 * cope with them runs.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/sdk/CrashReporter.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

class AnalyticsSdkTest : public PlatformTest {
protected:
    fs::path _dir;
    // The data folder in force before the test, put back in TearDown because the setting is global
    // to the process.
    fs::path _savedData;
    void SetUp() override {
        PlatformTest::SetUp();
        _savedData = Paths::DataDir();
        // The test's name is part of the path, so tests do not see each other's files.
        _dir = fs::temp_directory_path() /
               (std::string("kelvaro-analytics-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An interrupted earlier run may have left a device id and events here, which would change
        // the install check and the counts.
        fs::remove_all(_dir);
        Paths::SetDataDir(_dir);
    }
    void TearDown() override {
        // The base teardown runs while the data folder is still the scratch one; only then is the
        // path restored and the directory deleted.
        PlatformTest::TearDown();
        Paths::SetDataDir(_savedData);
        fs::remove_all(_dir);
    }
    // Reads the event log in written order. A missing file gives an empty list, and a line that is
    // not JSON makes parse throw and fails the test.
    std::vector<nlohmann::json> Events() {
        std::vector<nlohmann::json> out;
        auto text = FileSystem::ReadFile(AnalyticsSdk::EventLogFile());
        if (!text) return out;
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST_F(AnalyticsSdkTest, AutomaticEventsAndSuperPropertiesOnEveryEvent) {
    AnalyticsSdk::Start("kelvaro", "http://127.0.0.1/sa");
    // The provider's values are merged into the properties of an event, next to those passed to
    // Track.
    AnalyticsSdk::SetDynamicSuperPropertiesProvider([] {
        return AnalyticsSdk::Properties{{"userid", ""}, {"gold", 5}};
    });
    AnalyticsSdk::EnableAutoTrack(AnalyticsSdk::kAppStart | AnalyticsSdk::kAppEnd |
                                  AnalyticsSdk::kAppInstall);
    AnalyticsSdk::Properties props = {{"EnemyClear", true}};
    AnalyticsSdk::Track("round_end", &props);
    AnalyticsSdk::NotifyAppEnd();
    // The second notice must add nothing: install, start, round_end and one end make four events.
    AnalyticsSdk::NotifyAppEnd();
    auto events = Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["event"], "$AppInstall");
    EXPECT_EQ(events[1]["event"], "$AppStart");
    EXPECT_EQ(events[2]["event"], "round_end");
    EXPECT_EQ(events[2]["properties"]["gold"], 5);
    EXPECT_EQ(events[2]["properties"]["EnemyClear"], true);
    EXPECT_EQ(events[3]["event"], "$AppEnd");
    // With no login, events are identified by the device id.
    EXPECT_EQ(events[2]["distinct_id"], AnalyticsSdk::GetDeviceId());

    // A second start on the same data folder is no new install, and keeps the device id.
    std::string id = AnalyticsSdk::GetDeviceId();
    // Clears the state in memory but leaves the files, which is what a new launch would find.
    AnalyticsSdk::ResetForTests();
    AnalyticsSdk::Start("kelvaro", "");
    AnalyticsSdk::EnableAutoTrack(AnalyticsSdk::kAppInstall | AnalyticsSdk::kAppStart);
    EXPECT_EQ(AnalyticsSdk::GetDeviceId(), id);
    // Four events from the first run plus one start; a repeated install event would make six.
    EXPECT_EQ(Events().size(), 5u);
}

TEST_F(AnalyticsSdkTest, TimedEventsCarryTheirDurationOnce) {
    AnalyticsSdk::Start("kelvaro", "");
    AnalyticsSdk::TimeEvent("round_start");
    // Thirty frames of 0.1 seconds give the 3 seconds expected below, so the timer follows the
    // stepped frames and not the wall clock.
    StepFrames(30, 0.1f);
    AnalyticsSdk::Track("round_start", nullptr);
    // The first Track used up the timer, so this one has no duration. The field sits beside
    // "properties", not inside it.
    AnalyticsSdk::Track("round_start", nullptr);
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[0]["duration"].get<double>(), 3.0, 1e-6);
    EXPECT_FALSE(events[1].contains("duration"));
}

TEST_F(AnalyticsSdkTest, UserPropertiesAreSetOnce) {
    AnalyticsSdk::Start("kelvaro", "");
    AnalyticsSdk::UserSetOnce({{"register_time", "2026-12-26 10:00:00"}});
    // The later value is dropped because the key already exists in the stored file.
    AnalyticsSdk::UserSetOnce({{"register_time", "2027-01-01 00:00:00"}});
    auto stored = nlohmann::json::parse(FileSystem::ReadFile(AnalyticsSdk::UserPropertiesFile()).value());
    EXPECT_EQ(stored["register_time"], "2026-12-26 10:00:00");
}

TEST_F(AnalyticsSdkTest, CrashReporterRecordsBoundaryFailures) {
    CrashReporter::SetDebug(false);
    CrashReporter::Init("3a9f0c7e21");
    CrashReporter::EnableUnhandledExceptionHandler();
    Log::Capture quiet;
    // Only Log::Exception reaches the crash file, as the context, a colon and the exception's
    // text. The plain error after it must stay out.
    Log::Exception("Observable.Update", std::runtime_error("boom"));
    Log::Error("a plain error is no crash");
    auto text = FileSystem::ReadFile(CrashReporter::CrashLogFile()).value();
    EXPECT_NE(text.find(" Observable.Update: boom"), std::string::npos);
    // The id passed to Init must not appear in the crash file.
    EXPECT_EQ(text.find("3a9f0c7e21"), std::string::npos);
    EXPECT_EQ(text.find("plain error"), std::string::npos);
}

// A damaged device id must not lock the game out nor ride on every event: anything but a UUID is
// replaced by a new one, kept atomically, with one warning that names the file.
TEST_F(AnalyticsSdkTest, ADeviceIdThatIsNotAUuidIsReplacedWithOneWarning) {
    const fs::path file = _dir / "analytics_device_id";
    // The cases are a lone invalid byte, 50 MiB of text, an empty file, a valid id with a newline
    // after it (37 bytes), and 36 bytes whose last is not a hex digit. The last one shows that
    // checking the length alone is not enough.
    const std::string cases[] = {
        std::string("\xFF"),
        std::string(50u << 20, 'a'),
        std::string(),
        std::string("12345678-1234-4234-8234-1234567890ab\n"),
        std::string("12345678-1234-4234-8234-1234567890a\xFF"),
    };
    for (const std::string& damaged : cases) {
        // The five sizes differ, so the size alone tells which case failed.
        SCOPED_TRACE(damaged.size());
        AnalyticsSdk::ResetForTests();
        // Also removes the event log of the previous case, so that exactly one event is expected
        // below.
        fs::remove_all(_dir);
        ASSERT_TRUE(FileSystem::WriteFileAtomic(file, damaged));
        Log::Capture log;
        AnalyticsSdk::Start("kelvaro", "");
        AnalyticsSdk::Track("GameStart", nullptr);
        const std::string id = AnalyticsSdk::GetDeviceId();
        EXPECT_EQ(id.size(), 36u);
        // The new id has to be on disk as well, or the next launch would make yet another.
        EXPECT_EQ(FileSystem::ReadFile(file).value(), id);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, file.string()));
        auto events = Events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["distinct_id"], id);
        // An atomic write goes through a temporary file, and none may be left behind.
        for (const fs::directory_entry& entry : fs::directory_iterator(_dir))
            EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos);
    }

    // A good id in upper case is kept as it stands, without a word.
    AnalyticsSdk::ResetForTests();
    const std::string upper = "ABCDEF01-2345-4678-9ABC-DEF012345678";
    ASSERT_TRUE(FileSystem::WriteFileAtomic(file, upper));
    Log::Capture log;
    AnalyticsSdk::Start("kelvaro", "");
    // The text comes back unchanged: lowering its case would give a known device a different id.
    EXPECT_EQ(AnalyticsSdk::GetDeviceId(), upper);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(AnalyticsSdkTest, EventsWithTextThatIsNotUtf8AreStillWritten) {
    AnalyticsSdk::Start("kelvaro", "");
    // These are the first two bytes of a three-byte UTF-8 sequence. Strict JSON output throws on
    // such text, which would lose the event.
    AnalyticsSdk::Properties props = {{"playername", std::string("\xE7\x81")}};
    AnalyticsSdk::Track("register", &props);
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    // The broken sequence becomes one U+FFFD replacement character.
    EXPECT_EQ(events[0]["properties"]["playername"], "\xEF\xBF\xBD");
}

// A log whose last line was torn (a crash mid-write, a full disk) must not swallow the next one.
TEST_F(AnalyticsSdkTest, AppendedLinesStartCleanAfterAGarbageTail) {
    // The fragment has no newline, so a plain append would join the next event to it.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(AnalyticsSdk::EventLogFile(), "{\"event\": \"Gam"));
    AnalyticsSdk::Start("kelvaro", "");
    AnalyticsSdk::Track("GameStart", nullptr);
    AnalyticsSdk::Track("enter_battle", nullptr);
    // Read as raw text because Events() would throw on the torn first line.
    const std::string events = FileSystem::ReadFile(AnalyticsSdk::EventLogFile()).value();
    std::istringstream in(events);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The fragment keeps its own line, followed by the two events.
    ASSERT_EQ(lines.size(), 3u) << events;
    EXPECT_EQ(lines[0], "{\"event\": \"Gam");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "GameStart");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "enter_battle");

    CrashReporter::Init("3a9f0c7e21");
    CrashReporter::EnableUnhandledExceptionHandler();
    // The crash log follows the same rule: the torn text is ended with a newline before the new
    // record.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(CrashReporter::CrashLogFile(), "torn"));
    Log::Capture quiet;
    Log::Exception("Observable.Update", std::runtime_error("boom"));
    const std::string crashes = FileSystem::ReadFile(CrashReporter::CrashLogFile()).value();
    // Searching backwards from position 0 can only match at the start, so this tests the prefix.
    EXPECT_EQ(crashes.rfind("torn\n", 0), 0u) << crashes;
    // The record ends its own line too, leaving the file ready for the next append.
    EXPECT_EQ(crashes.back(), '\n');
}

}  // namespace
