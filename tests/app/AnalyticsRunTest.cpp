// A headless run of the real game writes its analytics to the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/Game.h"
#include "core/CoreReset.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Paths.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace {

// Plays five headless frames of the real game, then reads analytics.jsonl back and parses each
// line as its own JSON document. The start event is kept for a check of its properties, while the
// end event only has to be present. Core state is reset before and after, so the run neither
// inherits state nor leaves it behind.
class AnalyticsRunTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreForTests(); }
    void TearDown() override { ResetCoreForTests(); }
};

TEST_F(AnalyticsRunTest, GameStartIsLoggedWithItsFourteenPropertiesOutsideBattle) {
    CommandLine options;
    options.headless = true;
    options.frames = 5;
    options.dataDir = platform::Paths::DataDir() / "analytics-run";
    ASSERT_EQ(RunGame(options), 0);

    auto text = platform::FileSystem::ReadFile(*options.dataDir / "analytics.jsonl");
    ASSERT_TRUE(text.has_value());
    std::istringstream in(*text);
    nlohmann::ordered_json gameStart;
    bool appEnd = false;
    for (std::string line; std::getline(in, line);) {
        auto e = nlohmann::ordered_json::parse(line);
        if (e["event"] == "GameStart") gameStart = e;
        if (e["event"] == "$AppEnd") appEnd = true;
    }
    // A default-constructed JSON value is null, so a log without a GameStart line stops here,
    // before its properties are read.
    ASSERT_FALSE(gameStart.is_null());
    const auto& p = gameStart["properties"];
    // Fourteen is userid plus the thirteen zero-valued keys looped over below, so an added
    // property fails here too.
    EXPECT_EQ(p.size(), 14u);
    EXPECT_EQ(p["userid"], "");
    for (const char* key : {"seniority", "pulse", "battlenum", "maxrank", "rank", "race", "difficulty",
                            "gold", "cardcount", "cardpackagecount", "skillcardcount",
                            "eliteroomcount", "hp"}) {
        EXPECT_EQ(p[key], 0) << key;
    }
    EXPECT_TRUE(appEnd);  // the SDK's own app-end event at quit
}

}  // namespace
