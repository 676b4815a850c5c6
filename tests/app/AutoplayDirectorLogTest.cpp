// The director log of `--autoplay --director-log FILE`: every line is JSON a training tool can
// read, a decision line holds the director's 13 observations and its three actions, a run line
// the run's outcome as the run line of the player says it; and in a whole headless run of the
// shipped content the decisions made once the battle screen has opened are the shipped model's,
// not the random rule's.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/autoplay/AutoplayDirectorLog.h"
#include "app/autoplay/AutoplayTally.h"
#include "core/CoreReset.h"
#include "run/SimpleAgent.h"

namespace {

using nlohmann::json;

// Checks the director log from its single lines up to a whole game. The first tests call the line
// writers, the run-line reader and the file opener directly, without starting the game. The last
// one plays a seeded headless run, reads the printed run line back through the same reader and
// compares it with the log file. That makes the player's printed output the reference for the
// logged outcome.
TEST(AutoplayDirectorLogTest, ADecisionLineIsJsonWithEveryObservationAndTheThreeActions) {
    const std::array<float, 13> observations = {3, 1, 4, 41, 6, 2, 158, 7, 1, 2, 5, 88.8983078f, 3};
    const std::string line = AutoplayDirectorLog::DecisionLine(
        2, 5, true, observations, SimpleAgent(10, 0, 7));
    const json entry = json::parse(line);
    EXPECT_EQ(entry["run"], 2);
    EXPECT_EQ(entry["decision"], 5);
    EXPECT_EQ(entry["model"], true);
    ASSERT_EQ(entry["obs"].size(), 13u);
    for (size_t i = 0; i < observations.size(); ++i)
        EXPECT_FLOAT_EQ(entry["obs"][i].get<float>(), observations[i]) << "observation " << i + 1;
    EXPECT_EQ(line.find("158.0"), std::string::npos) << "whole numbers print whole: " << line;
    EXPECT_EQ(entry["actions"], json::array({10, 0, 7}));
}

TEST(AutoplayDirectorLogTest, OnlyThePlayersRunLinesReadAsOutcomes) {
    struct Case {
        const char* line;
        bool isRun;
        int64_t gen, passed, rankNum;
        bool cleared;
    };
    // In the first case "levels 8/41 died" must read as passed 8, rankNum 41 and not cleared. The
    // "fled" case starts like a run line, yet is refused because its outcome is neither died nor
    // cleared.
    const Case cases[] = {
        {"run 3 gen 3 levels 8/41 died fights 9 skills 16 cards 11 gold 236 points 2 genes 2 "
         "records 3 time 112.8",
         true, 3, 8, 41, false},
        {"run 12 gen 14 levels 41/41 cleared fights 50 skills 1 cards 2 gold 3 points 4 genes 5 "
         "records 6 time 7.0",
         true, 14, 41, 41, true},
        {"totals: rewards 16 shops 5 purchases 4 events 0 rests 0", false, 0, 0, 0, false},
        {"autoplay: 3 runs, seed 1, game 347.3 s, wall 0.6 s, speed 568x", false, 0, 0, 0, false},
        {"run 1 gen 1 levels 5/41 fled", false, 0, 0, 0, false},
        {"fire event:on_hit", false, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        AutoplayRun run;
        ASSERT_EQ(AutoplayDirectorLog::ReadRunLine(c.line, run), c.isRun);
        if (!c.isRun) continue;
        // The run number comes from the argument, not from the text: the line that says "run 3" is
        // logged as run 4. Comparing the whole object also catches an extra key.
        const json entry = json::parse(AutoplayDirectorLog::RunLine(4, run, 9));
        EXPECT_EQ(entry, json({{"run", 4}, {"gen", c.gen}, {"passed", c.passed},
                               {"rankNum", c.rankNum}, {"cleared", c.cleared},
                               {"decisions", 9}}));
    }
}

TEST(AutoplayDirectorLogTest, AFileThatCannotBeWrittenIsRefusedWithItsName) {
    // The parent folder is never created, so opening fails without relying on file permissions.
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / "no-such-folder" / "director.jsonl";
    std::string error;
    EXPECT_EQ(AutoplayDirectorLog::Open(file, &error), nullptr);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
}

// Only the test that plays the game needs this fixture; the line tests above run without a core
// reset.
class AutoplayDirectorRunTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreForTests(); }
    void TearDown() override { ResetCoreForTests(); }
};

TEST_F(AutoplayDirectorRunTest, AHeadlessRunLogsTheShippedModelsDecisions) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(::testing::TempDir()) / "kelvaro-director-log";
    // A failed ASSERT returns before the clean-up at the end, so an earlier run may have left its
    // folder here.
    fs::remove_all(folder);
    // Creating the data folder also creates its parent, which must exist for the log file to open.
    fs::create_directories(folder / "data");
    CommandLine options;
    options.headless = true;
    options.seed = 7;
    options.dt = 1.0f / 30.0f;
    options.autoplay.enabled = true;
    options.autoplay.runs = 1;
    options.dataDir = folder / "data";
    options.autoplay.directorLog = folder / "director.jsonl";

    ::testing::internal::CaptureStdout();
    const int code = RunGame(options);
    // The run line may be the first line: the game's own trace goes to standard error.
    const std::string out = "\n" + ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << out;
    // The leading newline ties the match to the start of a line, and the space after 1 keeps "run
    // 10" from matching.
    const size_t at = out.find("\nrun 1 ");
    ASSERT_NE(at, std::string::npos) << out;
    AutoplayRun printed;
    ASSERT_TRUE(AutoplayDirectorLog::ReadRunLine(
        out.substr(at + 1, out.find('\n', at + 1) - at - 1), printed));

    // Lines are sorted by the exact key "decision". A run line carries "decisions", a different
    // key, so it lands in runs.
    std::vector<json> decisions;
    std::vector<json> runs;
    std::ifstream in(*options.autoplay.directorLog);
    for (std::string line; std::getline(in, line);) {
        const json entry = json::parse(line);
        (entry.contains("decision") ? decisions : runs).push_back(entry);
    }
    // One run was asked for, so one run line is due; stopping here also keeps runs[0] valid below.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0]["gen"], printed.seniority);
    EXPECT_EQ(runs[0]["passed"], printed.passed);
    EXPECT_EQ(runs[0]["rankNum"], printed.rankNum);
    EXPECT_EQ(runs[0]["cleared"], printed.cleared);
    // The count in the run line must equal the number of decision lines in the file.
    EXPECT_EQ(runs[0]["decisions"], decisions.size());

    // Counts the decisions made with a battlefield present. Those with a zero at index 3 get only
    // the size and range checks.
    int64_t inBattle = 0;
    for (const json& decision : decisions) {
        SCOPED_TRACE(decision.dump());
        // The sizes are asserted first because indexes 0 and 3 are read below.
        ASSERT_EQ(decision["obs"].size(), 13u);
        ASSERT_EQ(decision["actions"].size(), 3u);
        for (const json& action : decision["actions"]) {
            // Both ends are allowed: each action lies in 0 to 10.
            EXPECT_GE(action.get<int>(), 0);
            EXPECT_LE(action.get<int>(), 10);
        }
        // A battlefield was there (RankNum is observed): the battle screen had opened, and had
        // handed the director the shipped model.
        if (decision["obs"][3].get<float>() > 0.0f) {
            ++inBattle;
            EXPECT_EQ(decision["model"], true) << "the random rule decided (M1)";
            EXPECT_EQ(decision["obs"][3].get<float>(), static_cast<float>(printed.rankNum));
            EXPECT_EQ(decision["obs"][0].get<float>(), static_cast<float>(printed.seniority));
        }
    }
    // Without this check a log with no battle decisions would pass, since the model checks in the
    // loop would never run.
    EXPECT_GT(inBattle, 0) << "every won fight asks for a decision";
    fs::remove_all(folder);
}

}  // namespace
