#include "platform/sdk/AnalyticsSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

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
    fs::path _savedData;
    void SetUp() override {
        PlatformTest::SetUp();
        _savedData = Paths::DataDir();
        _dir = fs::temp_directory_path() /
               (std::string("kelvaro-analytics-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        Paths::SetDataDir(_dir);
    }
    void TearDown() override {
        PlatformTest::TearDown();
        Paths::SetDataDir(_savedData);
        fs::remove_all(_dir);
    }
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
    AnalyticsSdk::SetDynamicSuperPropertiesProvider([] {
        return AnalyticsSdk::Properties{{"userid", ""}, {"gold", 5}};
    });
    AnalyticsSdk::EnableAutoTrack(AnalyticsSdk::kAppStart | AnalyticsSdk::kAppEnd |
                                  AnalyticsSdk::kAppInstall);
    AnalyticsSdk::Properties props = {{"EnemyClear", true}};
    AnalyticsSdk::Track("round_end", &props);
    AnalyticsSdk::NotifyAppEnd();
    AnalyticsSdk::NotifyAppEnd();
    auto events = Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["event"], "$AppInstall");
    EXPECT_EQ(events[1]["event"], "$AppStart");
    EXPECT_EQ(events[2]["event"], "round_end");
    EXPECT_EQ(events[2]["properties"]["gold"], 5);
    EXPECT_EQ(events[2]["properties"]["EnemyClear"], true);
    EXPECT_EQ(events[3]["event"], "$AppEnd");
    EXPECT_EQ(events[2]["distinct_id"], AnalyticsSdk::GetDeviceId());

    // A second start on the same data folder is no new install, and keeps the device id.
    std::string id = AnalyticsSdk::GetDeviceId();
    AnalyticsSdk::ResetForTests();
    AnalyticsSdk::Start("kelvaro", "");
    AnalyticsSdk::EnableAutoTrack(AnalyticsSdk::kAppInstall | AnalyticsSdk::kAppStart);
    EXPECT_EQ(AnalyticsSdk::GetDeviceId(), id);
    EXPECT_EQ(Events().size(), 5u);
}

TEST_F(AnalyticsSdkTest, TimedEventsCarryTheirDurationOnce) {
    AnalyticsSdk::Start("kelvaro", "");
    AnalyticsSdk::TimeEvent("round_start");
    StepFrames(30, 0.1f);
    AnalyticsSdk::Track("round_start", nullptr);
    AnalyticsSdk::Track("round_start", nullptr);
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[0]["duration"].get<double>(), 3.0, 1e-6);
    EXPECT_FALSE(events[1].contains("duration"));
}

TEST_F(AnalyticsSdkTest, UserPropertiesAreSetOnce) {
    AnalyticsSdk::Start("kelvaro", "");
    AnalyticsSdk::UserSetOnce({{"register_time", "2026-12-26 10:00:00"}});
    AnalyticsSdk::UserSetOnce({{"register_time", "2027-01-01 00:00:00"}});
    auto stored = nlohmann::json::parse(FileSystem::ReadFile(AnalyticsSdk::UserPropertiesFile()).value());
    EXPECT_EQ(stored["register_time"], "2026-12-26 10:00:00");
}

TEST_F(AnalyticsSdkTest, CrashReporterRecordsBoundaryFailures) {
    CrashReporter::SetDebug(false);
    CrashReporter::Init("3a9f0c7e21");
    CrashReporter::EnableUnhandledExceptionHandler();
    Log::Capture quiet;
    Log::Exception("Observable.Update", std::runtime_error("boom"));
    Log::Error("a plain error is no crash");
    auto text = FileSystem::ReadFile(CrashReporter::CrashLogFile()).value();
    EXPECT_NE(text.find(" Observable.Update: boom"), std::string::npos);
    EXPECT_EQ(text.find("3a9f0c7e21"), std::string::npos);
    EXPECT_EQ(text.find("plain error"), std::string::npos);
}

}  // namespace
