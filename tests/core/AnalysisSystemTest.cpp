/*
 * Checks what analytics events carry, how rounds are timed, and that the registration time is
 * stored once. FakeState supplies the game values behind GameDynamicProp, while the fixture reads
 * results back from the event log file, one JSON object per line. A test points GameDynamicProp at
 * the fixture's state and then changes its fields, so the next read shows the effect of that
 * change. Starting the system already logs a GameStart event, so that event comes first in every
 * list the tests index.
 */
#include "core/AnalysisSystem.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/Clock.h"
#include "core/GameDynamicProp.h"
#include "platform/base/FileSystem.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "testing/CoreFixture.h"

namespace {

// A game state that tests set field by field.
struct FakeState : IGameStateSource {
    bool saveLoaded = false;
    bool battlefield = false;
    bool started = false;
    bool hero = false;
    float hp = 0.0f;
    bool IsSaveLoaded() const override { return saveLoaded; }
    std::string CachedUserId() const override { return "u_test"; }
    // The result names the id that was asked for: 110 can only come from id 10 and 104 only from
    // id 4. The expected numbers in the tests rely on this.
    int32_t PlayerValue(int32_t id) const override { return 100 + id; }
    bool HasBattlefield() const override { return battlefield; }
    bool IsBattleStarted() const override { return started; }
    bool HasHeroUnit() const override { return hero; }
    int32_t HeroSeniority() const override { return 3; }
    int32_t HeroRaceId() const override { return 2; }
    int32_t HeroLevel() const override { return 9; }
    std::string HeroEquipSlotName(int32_t) const override { return "铁剑"; }
    int32_t CardCount() const override { return 4; }
    int32_t CardPackageCount() const override { return 1; }
    int32_t SkillCardCount() const override { return 6; }
    int32_t EliteRoomCount() const override { return 2; }
    float PlayerRoleHp() const override { return hp; }
};

class AnalysisSystemTest : public CoreTest {
protected:
    // GameDynamicProp is given the address of this member, so the pointer holds only as long as
    // the fixture object of the running test.
    FakeState state;
    // A missing log file counts as no events, while a line that is not valid JSON throws and fails
    // the test. The ordered JSON type keeps keys as they stand in the file, which the key order
    // check needs.
    std::vector<nlohmann::ordered_json> Events() {
        std::vector<nlohmann::ordered_json> out;
        auto text = platform::FileSystem::ReadFile(platform::AnalyticsSdk::EventLogFile());
        if (!text) return out;
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) {
            out.push_back(nlohmann::ordered_json::parse(line));
        }
        return out;
    }
    std::vector<nlohmann::ordered_json> GameEvents() {
        std::vector<nlohmann::ordered_json> out;
        for (auto& e : Events()) {
            // Searching backwards from position 0 can match only at the start, so this drops names
            // that begin with "$" and keeps the rest. The counts in the tests therefore cover only
            // the game's own events.
            if (e["event"].get<std::string>().rfind("$", 0) != 0) out.push_back(e);
        }
        return out;
    }
};

// The order is part of the expectation: properties are compared with this list position by
// position.
const char* const kKeys[] = {"userid", "seniority", "pulse", "battlenum", "maxrank", "rank", "race",
                             "difficulty", "gold", "cardcount", "cardpackagecount",
                             "skillcardcount", "eliteroomcount", "hp"};

TEST_F(AnalysisSystemTest, GameStartCarriesTheFourteenKeysInOrderBeforeTheSaveLoads) {
    // The source has to be set before StartSystem, because GameStart is logged there with the
    // values of that moment.
    GameDynamicProp::SetSource(&state);
    AnalysisSystem analytics;
    analytics.StartSystem();
    auto events = GameEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "GameStart");
    const auto& p = events[0]["properties"];
    // Stops the test on a wrong count, since a longer object would make the loop below read past
    // the end of kKeys.
    ASSERT_EQ(p.size(), 14u);
    size_t i = 0;
    for (auto it = p.begin(); it != p.end(); ++it, ++i) EXPECT_EQ(it.key(), kKeys[i]);
    // The fake always has a cached user id, but it stays out of the event until a save is loaded.
    EXPECT_EQ(p["userid"], "");
    EXPECT_EQ(p["pulse"], 0);
    EXPECT_EQ(p["maxrank"], 0);
    EXPECT_EQ(p["rank"], 0);
    // Stored values that need no loaded save.
    EXPECT_EQ(p["battlenum"], 110);
    EXPECT_EQ(p["difficulty"], 112);
}

TEST_F(AnalysisSystemTest, BattleValuesFollowTheirConditions) {
    // One object serves the whole test, so each changed value also shows that nothing is kept from
    // an earlier call.
    GameDynamicProp props;
    GameDynamicProp::SetSource(&state);
    state.saveLoaded = true;
    auto between = props.GetDynamicSuperProperties();
    EXPECT_EQ(between["userid"], "u_test");
    EXPECT_EQ(between["rank"], 104);
    for (const char* key : {"seniority", "race", "gold", "cardcount", "cardpackagecount",
                            "skillcardcount", "eliteroomcount", "hp"}) {
        EXPECT_EQ(between[key], 0) << key;
    }
    // A battlefield with a hero, not started: the run values show, the in-battle ones do not.
    state.battlefield = true;
    state.hero = true;
    state.hp = 0.379f;
    auto setUp = props.GetDynamicSuperProperties();
    // The fraction becomes a whole percentage by cutting off: 0.379 gives 37.9 and then 37, where
    // rounding would give 38.
    EXPECT_EQ(setUp["hp"], 37);
    EXPECT_EQ(setUp["skillcardcount"], 6);
    EXPECT_EQ(setUp["gold"], 0);
    state.started = true;
    auto inBattle = props.GetDynamicSuperProperties();
    EXPECT_EQ(inBattle["gold"], 101);
    EXPECT_EQ(inBattle["seniority"], 3);
    EXPECT_EQ(inBattle["race"], 2);
    EXPECT_EQ(inBattle["cardcount"], 4);
    EXPECT_EQ(props.GetLevel(), 9);
    EXPECT_EQ(props.GetEquipSlot(0), "铁剑");
    // A started battlefield without a hero unit: the hero's run values are 0.
    state.hero = false;
    EXPECT_EQ(props.GetDynamicSuperProperties()["hp"], 0);
    // No source at all: nothing loaded, no battle.
    GameDynamicProp::SetSource(nullptr);
    // Without a source even the stored values fall back to 0, where the fake would have given 110.
    EXPECT_EQ(props.GetDynamicSuperProperties()["battlenum"], 0);
}

TEST_F(AnalysisSystemTest, RoundStartIsOnlyTimedAndRoundEndSendsItFirst) {
    AnalysisSystem analytics;
    analytics.StartSystem();
    analytics.SendEvent("round_start");
    // 60 frames of 0.05 seconds make the 3.0 seconds expected as the duration.
    StepFrames(60, 0.05f);
    AnalyticsProperties clear = {{"EnemyClear", true}};
    analytics.SendEvent("round_end", &clear);
    analytics.SendEvent("round_end", &clear);  // without a running timer: still both
    auto events = GameEvents();
    // GameStart, then a round_start and round_end pair for each of the two round_end calls. The
    // lone round_start call adds no event of its own.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[1]["event"], "round_start");
    EXPECT_NEAR(events[1]["duration"].get<double>(), 3.0, 1e-6);
    EXPECT_EQ(events[1]["properties"]["EnemyClear"], true);
    EXPECT_EQ(events[2]["event"], "round_end");
    EXPECT_EQ(events[3]["event"], "round_start");
    // The first round_end used up the timer, so the second pair has no duration to report.
    EXPECT_FALSE(events[3].contains("duration"));
    EXPECT_EQ(events[4]["event"], "round_end");
}

TEST_F(AnalysisSystemTest, RegisterTimeIsLocalTimeSetOnce) {
    AnalysisSystem analytics;
    analytics.StartSystem();
    // The offset is in seconds. Eight hours turn 01:02:03 UTC into the 09:02:03 expected below.
    Clock::SetLocalOffset(8 * 3600);
    Clock::SetUtcNow(DateTime::FromParts(2026, 12, 26, 1, 2, 3, DateTimeKind::Utc));
    AnalysisSystem::SetRegisterTime();
    // Moves the clock on so that a second write would be visible as a date in 2027.
    Clock::SetUtcNow(DateTime::FromParts(2027, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    AnalysisSystem::SetRegisterTime();
    auto stored = nlohmann::json::parse(
        platform::FileSystem::ReadFile(platform::AnalyticsSdk::UserPropertiesFile()).value());
    EXPECT_EQ(stored["register_time"], "2026-12-26 09:02:03");
}

}  // namespace
