// The scripted player's failures as its callers meet them: a screen that never changes is
// reported STUCK with the seed (exit 3) once the given game minutes pass; an error line in the
// log ends the autoplay with ERROR and the line (exit 4). The replay of a whole run is checked
// on the executable itself (CMakeLists.txt: AutoplayTest.*); here, the figures of a line agree
// with the game's own records.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/autoplay/AutoplayDriver.h"
#include "app/autoplay/AutoplayScreen.h"
#include "core/CoreReset.h"
#include "core/Global.h"
#include "core/StartUpList.h"
#include "data/Gene.h"
#include "data/GeneInterface.h"
#include "data/Genealogy.h"
#include "data/GenealogyInterface.h"
#include "data/Role.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "run/BattleSystem.h"
#include "run/cards/CardWorldManager.h"

namespace {

using namespace platform;

class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreForTests(); }
    void TearDown() override {
        unsetenv(AutoplayDriver::kInjectErrorVariable);
        ResetCoreForTests();
    }

    static CommandLine Options(double stuckMinutes) {
        CommandLine options;
        options.headless = true;
        options.seed = 7;
        options.dt = 1.0f / 30.0f;
        options.autoplay.enabled = true;
        options.autoplay.runs = 1;
        options.autoplay.stuckMinutes = stuckMinutes;
        options.dataDir = std::filesystem::path(::testing::TempDir()) / "kelvaro-autoplay";
        return options;
    }

    // A screen with nothing on it to tap, and no panel of the game: nothing ever progresses.
    static StartUpList StillScreen() {
        StartUpList list;
        list.enterInitScene = []() -> Task<> {
            GameObject* canvas = GameObject::CreateUI("StillScreen");
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<GraphicRaycaster>();
            GameObject::CreateUI("Picture", canvas)->AddComponent<Image>();
            co_return;
        };
        return list;
    }

    // Runs the game and gives its exit code and the lines it printed.
    static int Run(const CommandLine& options, std::vector<std::string>& lines) {
        ::testing::internal::CaptureStdout();
        const int code = RunGame(options, StillScreen());
        const std::string out = ::testing::internal::GetCapturedStdout();
        lines.clear();
        size_t start = 0;
        while (start < out.size()) {
            size_t end = out.find('\n', start);
            if (end == std::string::npos) end = out.size();
            lines.push_back(out.substr(start, end - start));
            start = end + 1;
        }
        return code;
    }
};

TEST_F(AutoplayTest, AScreenThatNeverProgressesIsReportedStuckWithItsSeed) {
    std::vector<std::string> lines;
    // 0.2 minutes are 12 s of game time: 360 frames at 1/30 s.
    ASSERT_EQ(Run(Options(0.2), lines), 3);
    ASSERT_GE(lines.size(), 2u);
    const std::string& stuck = lines[lines.size() - 2];
    EXPECT_EQ(stuck.rfind("STUCK seed 7 run 1 at 12.0 s: last progress \"start\" at 0.0 s; open "
                          "panels none",
                          0),
              0u)
        << stuck;
    EXPECT_EQ(lines.back().rfind("autoplay: 1 runs, seed 7, game 12.0 s", 0), 0u) << lines.back();
}

TEST_F(AutoplayTest, AnErrorLineInTheLogEndsTheAutoplayWithItsLine) {
    setenv(AutoplayDriver::kInjectErrorVariable, "the injected fault", 1);
    std::vector<std::string> lines;
    ASSERT_EQ(Run(Options(10.0), lines), 4);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "ERROR seed 7 run 1: the injected fault");
}

// The figures of a run line are what the player read off the screens; the game's own records
// after the autoplay must say the same.
TEST_F(AutoplayTest, TheRunLinesAgreeWithTheGamesRecords) {
    CommandLine options = Options(10.0);
    options.autoplay.runs = 2;
    std::filesystem::remove_all(*options.dataDir);
    ::testing::internal::CaptureStdout();
    const int code = RunGame(options);
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << out;
    const size_t at = out.find("\nrun 2 ");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string line = out.substr(at + 1, out.find('\n', at + 1) - at - 1);
    long long run = 0, gen = 0, passed = 0, rankNum = 0, genes = 0, records = 0;
    char outcome[16] = {};
    ASSERT_EQ(std::sscanf(line.c_str(),
                          "run %lld gen %lld levels %lld/%lld %15s fights %*d skills %*d cards %*d "
                          "gold %*d points %*d genes %lld records %lld",
                          &run, &gen, &passed, &rankNum, outcome, &genes, &records),
              7)
        << line;

    auto genealogy = GenealogyInterface::Items();
    ASSERT_TRUE(genealogy.has_value());
    ASSERT_EQ(genealogy->size(), 2u);
    EXPECT_EQ(records, 2);
    const Server::Genealogy& last = *genealogy->back();
    EXPECT_EQ(gen, last.Role->seniority);
    EXPECT_EQ(std::string(outcome), last.IsClearance ? "cleared" : "died");
    EXPECT_EQ(passed, last.IsClearance ? rankNum : last.RankLevel - 1) << line;
    long long levels = 0;
    if (auto saved = GeneInterface::Items()) {
        for (const Server::Gene& gene : *saved) levels += gene.Level;
    }
    EXPECT_EQ(genes, levels) << line;
}

// A full card table is rare in play, so the test deals it full once the first fight's round
// runs: the player opens the sell area and drops a card on it, and the table counts one less.
TEST_F(AutoplayTest, AFullCardTableSellsACard) {
    CommandLine options = Options(10.0);
    std::filesystem::remove_all(*options.dataDir);
    int32_t fullAt = -1;
    int32_t least = std::numeric_limits<int32_t>::max();
    FrameDriver::AddHook(FramePhase::AfterUpdate, [&] {
        CardWorldManager* table = CardWorldManager::mInst;
        if (table == nullptr || Global::BattleSys == nullptr || Global::BattleSys->Player() == nullptr)
            return;
        if (fullAt < 0 && Time::GameTime() > 15.0) {
            // The capacity shows on the table's label as "cards/capacity".
            for (int i = 0; i < 40 && table->AllCardCount < 15; ++i) table->NewCard("card_10005", false);
            fullAt = table->AllCardCount;
        }
        if (fullAt >= 0) least = std::min(least, table->AllCardCount);
    });
    ::testing::internal::CaptureStdout();
    const int code = RunGame(options);
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << out;
    ASSERT_EQ(fullAt, 15);
    EXPECT_LT(least, fullAt);
    const size_t sales = out.find(" sales ");
    ASSERT_NE(sales, std::string::npos) << out;
    EXPECT_GE(std::atoi(out.c_str() + sales + 7), 1) << out;
}

TEST(AutoplayScreenTest, LabelsReadAsThePlayerReadsThem) {
    struct Case {
        const char* text;
        std::vector<int64_t> numbers;
    };
    const Case cases[] = {
        {"关卡3/10", {3, 10}},
        {"1.2K", {1200}},
        {"12K", {12000}},
        {"3.5", {3}},          // a plain decimal reads as its whole part
        {"伤害：12.5", {12}},
        {"2.5M gold", {2500000}},
        {"-40", {-40}},
        {"免费", {}},
        {"【林】共12代", {12}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoplayScreen::Numbers(c.text), c.numbers) << c.text;
    }
    EXPECT_EQ(AutoplayScreen::Number("血脉点数+7").value(), 7);
    EXPECT_FALSE(AutoplayScreen::Number("none").has_value());
}

}  // namespace
