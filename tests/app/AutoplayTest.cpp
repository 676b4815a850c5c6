// The scripted player's failures as its callers meet them: a screen that never changes is
// reported STUCK with the seed (exit 3) once the given game minutes pass; an error line in the
// log ends the autoplay with ERROR and the line (exit 4). The replay of a whole run is checked
// on the executable itself (CMakeLists.txt: AutoplayTest.*).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/autoplay/AutoplayDriver.h"
#include "app/autoplay/AutoplayScreen.h"
#include "core/CoreReset.h"
#include "core/StartUpList.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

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
