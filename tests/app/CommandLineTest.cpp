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

TEST(CommandLineTest, AutoplayFlags) {
    CommandLineResult r = ParseCommandLine(
        {"--autoplay", "--seed", "7", "--runs", "3", "--headless", "--stuck-minutes", "0.2",
         "--save-log", "out/saves.log", "--stop-after-saves=2", "--capture", "out/cap",
         "--capture-until", "fight", "--present-every", "10", "--data-dir", "/tmp/fam",
         "--director-log", "out/director.jsonl"});
    ASSERT_EQ(r.error, "");
    const AutoplayOptions& a = r.options.autoplay;
    EXPECT_TRUE(a.enabled);
    EXPECT_EQ(a.runs, 3);
    EXPECT_DOUBLE_EQ(a.stuckMinutes, 0.2);
    EXPECT_EQ(a.saveLog->string(), "out/saves.log");
    EXPECT_EQ(a.stopAfterSaves.value(), 2);
    EXPECT_EQ(a.captureDir->string(), "out/cap");
    EXPECT_EQ(a.captureUntil.value(), "fight");
    EXPECT_EQ(a.presentEvery, 10);
    EXPECT_EQ(a.directorLog->string(), "out/director.jsonl");
    EXPECT_FLOAT_EQ(r.options.dt, 1.0f / 30.0f) << "the autoplay's own default step";

    CommandLineResult plain = ParseCommandLine({"--autoplay", "--seed=1", "--runs=1"});
    ASSERT_EQ(plain.error, "");
    EXPECT_DOUBLE_EQ(plain.options.autoplay.stuckMinutes, 10.0);
    EXPECT_EQ(plain.options.autoplay.presentEvery, 1);
    EXPECT_FALSE(plain.options.autoplay.saveLog.has_value());
    EXPECT_FALSE(plain.options.autoplay.stopAfterSaves.has_value());
    EXPECT_FALSE(plain.options.autoplay.captureDir.has_value());
    EXPECT_FALSE(plain.options.autoplay.directorLog.has_value());
    // A given step wins over the autoplay's default, wherever it stands.
    EXPECT_FLOAT_EQ(ParseCommandLine({"--dt", "0.05", "--autoplay", "--seed", "1", "--runs", "1"})
                        .options.dt,
                    0.05f);
    EXPECT_FALSE(ParseCommandLine({}).options.autoplay.enabled);
}

TEST(CommandLineTest, BadAutoplayCommandLines) {
    struct Case {
        Args args;
        const char* mentions;
    };
    const Args base = {"--autoplay", "--seed", "7", "--runs", "1"};
    auto with = [&base](Args extra) {
        Args all = base;
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    };
    const Case cases[] = {
        {{"--autoplay", "--runs", "1"}, "--autoplay needs --seed"},
        {{"--autoplay", "--seed", "7"}, "--autoplay needs --runs"},
        {{"--autoplay=yes"}, "--autoplay takes no value"},
        {with({"--runs", "0"}), "--runs must be"},
        {with({"--runs", "two"}), "--runs must be"},
        {with({"--runs"}), "--runs needs"},
        {with({"--stuck-minutes", "0"}), "--stuck-minutes must be"},
        {with({"--stuck-minutes", "-1"}), "--stuck-minutes must be"},
        {with({"--stuck-minutes", "inf"}), "--stuck-minutes must be"},
        {with({"--stuck-minutes", "5m"}), "--stuck-minutes must be"},
        {with({"--save-log="}), "--save-log needs a file"},
        {with({"--director-log"}), "--director-log needs a file"},
        {with({"--stop-after-saves", "0"}), "--stop-after-saves must be"},
        {with({"--capture"}), "--capture needs a folder"},
        {with({"--capture-until", "death"}), "--capture-until must be 'fight'"},
        {with({"--capture-until", "fight"}), "--capture-until needs --capture"},
        {with({"--present-every", "0"}), "--present-every must be"},
        {with({"--frames", "10"}), "--autoplay cannot be bounded by --frames"},
        {with({"--screenshot", "a.png", "--frames", "1"}), "--autoplay cannot"},
        {with({"--update-server", "http://127.0.0.1:1/pre/Android"}), "cannot take --update-server"},
        // The player's flags alone would be silently ignored by a normal run.
        {{"--runs", "3"}, "--runs needs --autoplay"},
        {{"--save-log", "s.log"}, "--save-log needs --autoplay"},
        {{"--stop-after-saves", "1"}, "--stop-after-saves needs --autoplay"},
        {{"--present-every", "2"}, "--present-every needs --autoplay"},
        {{"--capture", "d"}, "--capture needs --autoplay"},
        {{"--stuck-minutes", "1"}, "--stuck-minutes needs --autoplay"},
        {{"--director-log", "d.jsonl"}, "--director-log needs --autoplay"},
    };
    for (const Case& c : cases) {
        std::string error = ParseCommandLine(c.args).error;
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        EXPECT_NE(error.find(c.mentions), std::string::npos) << line << ": " << error;
    }
}

}  // namespace
