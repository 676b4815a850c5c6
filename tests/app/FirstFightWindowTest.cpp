// The scripted player in a real window on a private X server, as scripts/test runs it: drawing
// one frame in ten, it captures the title and five seconds into the first fight, then stops by
// itself once fight.png is written (--capture-until fight), exit 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/KelvaroProcess.h"
#include "testing/WholeRunCaptures.h"
#include "testing/WindowTestDisplay.h"
#include "testing/XvfbServer.h"

namespace {

TEST(FirstFightWindowTest, TheTitleAndTheFirstFightAreCapturedThenTheRunStops) {
    WindowTestDisplay display;
    if (!display.Ok()) {
        if (XvfbServer::DisplayRequired())
            FAIL() << "no Xvfb display for the window autoplay";
        GTEST_SKIP() << "no Xvfb";
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "first-fight-captures";
    std::filesystem::remove_all(dir);
    const KelvaroResult run =
        RunKelvaro(KELVARO_EXECUTABLE, {"--autoplay", "--seed", "7", "--runs", "1", "--present-every",
                                      "10", "--capture", dir.string(), "--capture-until", "fight"});
    ASSERT_EQ(run.exitCode, 0) << run.out << "\n"
                               << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
    whole_run::ExpectTitleSky(dir);
    whole_run::ExpectFightHeroAndBar(dir);
    // It stopped at the fight: the run's settlement never came.
    EXPECT_FALSE(std::filesystem::exists(dir / "death.png"));
}

}  // namespace
