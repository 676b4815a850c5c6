// The desktop store stand-in's login half: results a frame later (or after the latency), the
// session that makes a later start find the player, the outcomes by setting, the injected
// faults, and the cloud that follows the logged-in player.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Settings.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/sdk/LocalStoreService.h"
#include "platform/sdk/StoreError.h"
#include "platform/sdk/StoreService.h"
#include "platform/tasks/BackgroundWork.h"
#include "platform/tasks/Task.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// The outcome of an awaited operation: its value or the failure's message and code.
template <typename T>
struct Outcome {
    std::optional<T> value;
    std::optional<std::string> error;
    // Stays -1 for success and for exceptions that are not a StoreError.
    int code = -1;
    // Set after success and failure alike, so a pending operation can be told from a failed one.
    bool done = false;
};

// Turns an operation's result or exception into plain fields that a test can check. It writes
// through out after being suspended, so the target must still exist when the operation finishes.
template <typename T>
Task<> Await(Operation<T> op, Outcome<T>* out) {
    try {
        out->value = co_await op;
    } catch (const StoreError& e) {
        // This handler comes before the general one so that the code is kept as well as the
        // message.
        out->error = e.what();
        out->code = e.Code();
    } catch (const std::exception& e) {
        out->error = e.what();
    }
    out->done = true;
}

class StoreLoginTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        _dir = Paths::DataDir();
        _store = MakeStore();
    }
    void TearDown() override {
        // The store is released while the base fixture is still set up.
        _store.reset();
        PlatformTest::TearDown();
    }
    // Every store made here uses the same cloud folder and session file, so calling it again
    // imitates a restart: the files remain, while the object and its call counts are new.
    std::shared_ptr<LocalStoreService> MakeStore() {
        auto store = std::make_shared<LocalStoreService>(_dir / "cloud", std::string());
        store->SetSessionFile(_dir / "store_sim" / "session.json");
        return store;
    }
    template <typename T>
    // The result is handed over after the latency (1 frame); the awaiting task resumes at the
    // frame's next resumption point.
    Outcome<T> Run(Operation<T> op, int frames = 2) {
        Outcome<T> out;
        Await(op, &out).Forget();
        // Checked before any frame is stepped, so a result delivered synchronously fails here.
        EXPECT_FALSE(out.done) << "a store result never arrives in the frame of its call";
        StepFrames(frames);
        return out;
    }

    fs::path _dir;
    std::shared_ptr<LocalStoreService> _store;
};

TEST_F(StoreLoginTest, TheFirstLoginMakesAPlayerThatALaterStartFindsCached) {
    Outcome<std::optional<StoreUser>> none = Run(_store->GetCurrentUser());
    ASSERT_TRUE(none.done);
    // There are two layers of optional: the outer one says the call succeeded, the inner one
    // whether a player is known. Here the call succeeds and finds nobody.
    ASSERT_TRUE(none.value.has_value());
    EXPECT_FALSE(none.value->has_value());

    Outcome<StoreUser> login = Run(_store->Login());
    ASSERT_TRUE(login.value) << login.error.value_or("");
    const std::string openId = login.value->openId;
    EXPECT_EQ(openId.size(), 36u);  // a UUID
    Outcome<StoreProfile> profile = Run(_store->GetProfile());
    ASSERT_TRUE(profile.value);
    EXPECT_EQ(profile.value->openId, openId);

    // A new start: the session file names the same player, without a login.
    _store = MakeStore();
    Outcome<std::optional<StoreUser>> cached = Run(_store->GetCurrentUser());
    ASSERT_TRUE(cached.value && cached.value->has_value());
    EXPECT_EQ((*cached.value)->openId, openId);
    EXPECT_EQ(Run(_store->GetProfile()).value->openId, openId);
    // The count belongs to the new store, so zero shows that the player came from the session file
    // and not from another login.
    EXPECT_EQ(_store->Calls().logins, 0);
}

TEST_F(StoreLoginTest, TheLoginOutcomeFollowsItsSetting) {
    struct Case {
        const char* setting;
        const char* error;  // null: the login succeeds
        int code;           // -1: not a store error
    };
    // A store error is written as a code and a message, and only the first two colons separate:
    // "store_error:7:a: message with colons" gives code 7 and keeps the colon in the message. The
    // plain "error:" form carries no code, so -1 remains.
    const Case cases[] = {
        {"ok", nullptr, -1},
        {"store_error:1001:denied", "denied", 1001},
        {"store_error:7:a: message with colons", "a: message with colons", 7},
        {"error:no network", "no network", -1},
    };
    for (const Case& c : cases) {
        Settings::SetOverride("StoreSimLogin", c.setting);
        // Each case has a fresh store and sets no session file, so the player from the "ok" case
        // is not found when a later case expects GetProfile to fail.
        auto store = std::make_shared<LocalStoreService>(_dir / "cloud", std::string());
        Outcome<StoreUser> login = Run(store->Login());
        ASSERT_TRUE(login.done) << c.setting;
        if (c.error == nullptr) {
            EXPECT_TRUE(login.value) << c.setting;
            // The checks below are for failures only, and c.error is not null from here on.
            continue;
        }
        EXPECT_FALSE(login.value) << c.setting;
        EXPECT_EQ(login.error, c.error) << c.setting;
        EXPECT_EQ(login.code, c.code) << c.setting;
        // A failed login leaves nobody logged in.
        EXPECT_TRUE(Run(store->GetProfile()).error) << c.setting;
    }
}

TEST_F(StoreLoginTest, LatencyAndAFailedNextCallAreInjected) {
    LocalStoreService::LoginFaults faults;
    faults.latencyFrames = 3;
    faults.failNextCall = StoreError(42, "store down");
    _store->SetLoginFaults(faults);

    // With a latency of 3 the result is handed over on the third frame and the awaiting task
    // resumes on the next, so 3 frames are too few and 3 + 1 = 4 are enough. The login below
    // therefore runs for 4.
    Outcome<std::optional<StoreUser>> current = Run(_store->GetCurrentUser(), 3);
    EXPECT_FALSE(current.done) << "three frames of latency";
    StepFrames(1);
    ASSERT_TRUE(current.done);
    EXPECT_EQ(current.error, "store down");
    EXPECT_EQ(current.code, 42);
    // The failure is used up: the next call answers.
    Outcome<StoreUser> login = Run(_store->Login(), 4);
    EXPECT_TRUE(login.value);
}

TEST_F(StoreLoginTest, TheComplianceKitReportsItsCodeLaterAndCanReportTwice) {
    struct Case {
        const char* setting;  // null: unset
        bool twice;
        int code;
    };
    // The unset case must come first, because an override stays in place for the rest of the loop.
    // "abc" is not a number and gives 500, the same as no setting.
    for (const Case& c : {Case{nullptr, false, 500}, Case{"499", false, 499},
                          Case{"0", true, 0}, Case{"abc", false, 500}}) {
        if (c.setting) Settings::SetOverride("StoreSimCompliance", c.setting);
        auto store = std::make_shared<LocalStoreService>(_dir / "cloud", std::string());
        LocalStoreService::LoginFaults faults;
        faults.doubleComplianceReport = c.twice;
        store->SetLoginFaults(faults);
        std::vector<int> reports;
        ComplianceConfig config{"gameid", true, false};
        store->InitCompliance(config, [&](int code, const std::string&) { reports.push_back(code); });
        store->StartupCompliance("player-1");
        EXPECT_TRUE(reports.empty()) << "the kit reports on a later frame";
        StepFrames(1);
        // The vector is built from a count and a value: the "0" case with twice set expects {0,
        // 0}, the "499" case expects {499}.
        EXPECT_EQ(reports, std::vector<int>(c.twice ? 2 : 1, c.code)) << c.setting;
        // One init and one startup are counted even when two reports arrive, so the repeat comes
        // from the injected fault and not from a second call.
        ASSERT_EQ(store->Calls().complianceInits.size(), 1u);
        EXPECT_EQ(store->Calls().complianceInits[0].gameId, "gameid");
        EXPECT_EQ(store->Calls().complianceStartups, std::vector<std::string>{"player-1"});
    }
}

TEST_F(StoreLoginTest, BootstrapChecksEveryValueForPresenceAndNeverLogsTheToken) {
    Log::Capture log;
    // The fourth value is the only empty one and must cause the single warning, about the region.
    // The token repeats one short piece, so the searches below also catch a log line that prints
    // just part of it.
    StoreConfig config{"clientid0123456789", "Tok3nS3cr3tTok3nS3cr3tTok3nS3cr3tTok3nAB",
                       "https://store.example", "", true, "channel"};
    _store->Bootstrap(config);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "region"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Tok3nS3cr3t"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Tok3nS3cr3t"));
    ASSERT_EQ(_store->Calls().bootstraps.size(), 1u);
}

TEST_F(StoreLoginTest, TheCloudIsTheLoggedInPlayersAndRefusedBeforeALogin) {
    Outcome<std::vector<CloudSaveObject>> before;
    Await(_store->ListCloudSaves(), &before).Forget();
    // Run's fixed frame count does not fit here, since the listing may depend on background work.
    // Each round waits for that work and then steps a frame so the awaiting task can resume. The
    // limit of 200 rounds makes a lost result fail the assertion below instead of hanging.
    for (int i = 0; i < 200 && !before.done; ++i) {
        BackgroundWork::WaitIdle(std::chrono::milliseconds(2000));
        StepFrames(1);
    }
    ASSERT_TRUE(before.done);
    EXPECT_TRUE(before.error);

    Outcome<StoreUser> login = Run(_store->Login());
    ASSERT_TRUE(login.value);
    // The folder is the cloud root plus the player's openId, which keeps the saves of different
    // players apart.
    EXPECT_EQ(_store->UserFolder(), _dir / "cloud" / login.value->openId);
}

}  // namespace
