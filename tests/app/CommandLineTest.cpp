#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

TEST(CommandLineTest, GoodCommandLines) {
    CommandLineResult r = ParseCommandLine(
        {"--headless", "--frames", "120", "--dt=0.5", "--seed", "42", "--data-dir", "/tmp/k",
         "--assets=/opt/a", "--update-server", "http://127.0.0.1:8080/pre/Android"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames.value(), 120);
    EXPECT_FLOAT_EQ(r.options.dt, 0.5f);
    EXPECT_EQ(r.options.seed.value(), 42u);
    EXPECT_EQ(r.options.dataDir->string(), "/tmp/k");
    EXPECT_EQ(r.options.assets->string(), "/opt/a");
    EXPECT_EQ(r.options.updateServer.value(), "http://127.0.0.1:8080/pre/Android");

    CommandLineResult none = ParseCommandLine({});
    EXPECT_EQ(none.error, "");
    EXPECT_FALSE(none.options.frames.has_value());
    EXPECT_FALSE(none.options.updateServer.has_value());
    EXPECT_FLOAT_EQ(none.options.dt, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(ParseCommandLine({"--dt", "0.0001"}).options.dt, 1e-4f) << "the least step";
    EXPECT_TRUE(ParseCommandLine({"--frames", "0"}).error.empty());
    EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
    EXPECT_FALSE(none.options.checkContent);
    CommandLineResult check = ParseCommandLine({"--check-content", "--assets", "/opt/a"});
    EXPECT_EQ(check.error, "");
    EXPECT_TRUE(check.options.checkContent);

    CommandLineResult shot = ParseCommandLine({"--screenshot", "out/first.png", "--frames", "3"});
    ASSERT_EQ(shot.error, "");
    EXPECT_EQ(shot.options.screenshot->string(), "out/first.png");
    EXPECT_EQ(ParseCommandLine({"--screenshot=a.png", "--frames=1"}).options.screenshot->string(),
              "a.png");
}

TEST(CommandLineTest, BadCommandLinesNameWhatIsWrong) {
    struct Case {
        Args args;
        const char* mentions;
    };
    const Case cases[] = {
        {{"--frames", "-1"}, "--frames must be"},
        {{"--frames", "ten"}, "--frames must be"},
        {{"--frames"}, "--frames needs"},
        {{"--dt", "0"}, "--dt must be"},
        {{"--dt", "nan"}, "--dt must be"},
        // Too small to count: it would round to a step of 0 and freeze the game.
        {{"--dt", "1e-50"}, "--dt must be"},
        {{"--dt", "0.00009"}, "--dt must be"},
        {{"--seed", "-3"}, "--seed must be"},
        {{"--data-dir="}, "--data-dir needs"},
        {{"--headless=yes"}, "takes no value"},
        {{"--check-content=all"}, "--check-content takes no value"},
        {{"--fly"}, "unknown option '--fly'"},
        {{"--update-server"}, "--update-server needs"},
        {{"--update-server", "ftp://host/pre/Android"}, "--update-server must be"},
        {{"--update-server", "http://user:secret@host/pre/Android"}, "--update-server must be"},
        {{"--update-server", "http://host/pre/Android?v=1"}, "--update-server must be"},
        {{"--update-server", "http://host/pre/Android#top"}, "--update-server must be"},
        {{"--update-server", "http:///pre/Android"}, "--update-server must be"},
        {{"--screenshot"}, "--screenshot needs a file"},
        // The screenshot is the last of a bounded run.
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
        {{"--screenshot", "a.png", "--frames", "0"}, "--screenshot needs --frames N"},
    };
    for (const Case& c : cases) {
        std::string error = ParseCommandLine(c.args).error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.args[0] << ": " << error;
    }
}

}  // namespace
