// A whole first run of the scripted player in a real window on a private X server, drawing one
// frame in ten, with the four pictures a player would remember: the title, five seconds into
// the first fight, the first settlement and the menu after it. The seed is one whose first hero
// dies, so the run reaches the settlement; the headless case holds the seed to that.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "testing/KelvaroProcess.h"
#include "testing/WholeRunCaptures.h"
#include "testing/WindowTestDisplay.h"
#include "testing/XvfbServer.h"

namespace {

// A seed whose first hero dies in its first run.
constexpr uint64_t kWholeRunSeed = 7;

std::string Tail(const std::string& text) {
    return text.substr(text.size() > 4000 ? text.size() - 4000 : 0);
}

TEST(WholeRunWindowTest, TheSeedsFirstHeadlessHeroDies) {
    const KelvaroResult run = RunKelvaro(
        KELVARO_EXECUTABLE,
        {"--autoplay", "--seed", std::to_string(kWholeRunSeed), "--runs", "1", "--headless"});
    ASSERT_EQ(run.exitCode, 0) << run.out << Tail(run.err);
    std::istringstream lines(run.out);
    std::string first;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("run 1 ", 0) == 0) {
            first = line;
            break;
        }
    }
    ASSERT_FALSE(first.empty()) << run.out;
    EXPECT_NE(first.find(" died "), std::string::npos) << first;
}

TEST(WholeRunWindowTest, AWholeRunInAWindowShowsTitleFightSettlementAndMenu) {
    WindowTestDisplay display;
    if (!display.Ok()) {
        if (XvfbServer::DisplayRequired())
            FAIL() << "no Xvfb display for the window autoplay";
        GTEST_SKIP() << "no Xvfb";
    }
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "whole-run-captures";
    std::filesystem::remove_all(dir);
    const KelvaroResult run = RunKelvaro(
        KELVARO_EXECUTABLE, {"--autoplay", "--seed", std::to_string(kWholeRunSeed), "--runs", "1",
                           "--present-every", "10", "--capture", dir.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << Tail(run.err);
    whole_run::ExpectTitleSky(dir);
    whole_run::ExpectFightHeroAndBar(dir);
    whole_run::ExpectSettlementBox(dir);
    whole_run::ExpectMenuStartButton(dir);
}

}  // namespace
