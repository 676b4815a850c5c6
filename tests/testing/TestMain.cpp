// The main of every test program: each test process gets a scratch folder of its own for
// temporary files (TMPDIR and TEST_TMPDIR point there) and for the game's data folder
// (XDG_DATA_HOME), so test programs running at the same time, in one run or in several
// checkouts, never share a path, and no test touches the player's own saves. The folder is
// removed when the process ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    std::error_code ec;
    const char* base = std::getenv("TMPDIR");
    std::filesystem::path root = (base != nullptr && base[0] != '\0') ? base : "/tmp";
    std::filesystem::path scratch = root / ("kelvaro-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(scratch, ec);
    std::filesystem::create_directories(scratch, ec);
    if (!ec) {
        setenv("TMPDIR", scratch.c_str(), 1);
        setenv("TEST_TMPDIR", scratch.c_str(), 1);
        const std::filesystem::path dataHome = scratch / "data-home";
        std::filesystem::create_directories(dataHome, ec);
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(scratch, ec);
    return result;
}
