// `kelvaro --check-content` as main() runs it: what it prints and the exit code, on the
// shipped content and on a fixture whose table set does not build.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/ContentCheckCommand.h"
#include "config/ConfigReset.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace {

class ContentCheckCommandTest : public ::testing::Test {
protected:
    void SetUp() override { ResetConfigForTests(); }
    void TearDown() override {
        ResetConfigForTests();
        platform::Paths::SetAssetRoot(platform::Paths::DefaultAssetRoot());
    }

    // The exit code, and what the check printed into output.
    static int Run(const CommandLine& options, std::string& output) {
        std::FILE* out = std::tmpfile();
        platform::Log::Capture quiet;
        const int code = RunContentCheck(options, out);
        std::rewind(out);
        output.clear();
        for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out))
            output += static_cast<char>(c);
        std::fclose(out);
        return code;
    }
};

TEST_F(ContentCheckCommandTest, TheShippedContentPasses) {
    CommandLine options;
    options.checkContent = true;
    std::string output;
    EXPECT_EQ(Run(options, output), 0);
    EXPECT_NE(output.find("content check: every rule holds"), std::string::npos) << output;
}

TEST_F(ContentCheckCommandTest, ABrokenFixtureExits1WithOneLinePerBrokenRule) {
    CommandLine options;
    options.checkContent = true;
    // The source tree holds both the shipped assets and the fixtures.
    options.assets =
        platform::Paths::DefaultAssetRoot().parent_path() / "tests/app/fixtures/duplicate-store";
    std::string output;
    EXPECT_EQ(Run(options, output), 1);
    EXPECT_NE(output.find("JsonConfig: the tables do not build: tbstore: row 2 (id 3001): "
                          "duplicate key 3001 in id (already the key of row 1)\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("CfgSkill: TextAsset/Config/CfgSkill: the record file is missing\n"),
              std::string::npos)
        << "the record files are checked on their own: " << output;
    EXPECT_NE(output.find("broken rule(s)"), std::string::npos);
}

TEST_F(ContentCheckCommandTest, AnAssetRootThatIsNotAFolderFails) {
    CommandLine options;
    options.assets = std::filesystem::path(::testing::TempDir()) / "kelvaro-no-such-folder";
    std::string output;
    EXPECT_EQ(Run(options, output), 1);
    EXPECT_NE(output.find("is not a folder"), std::string::npos);
}

}  // namespace
