// `kelvaro --check-content` as main() runs it: what it prints and the exit code, on the
// shipped content and on a fixture whose table set does not build.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "app/CommandLine.h"
#include "app/ContentCheckCommand.h"
#include "config/ConfigReset.h"
#include "platform/assets/AssetCache.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Sha256Digest.h"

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
    EXPECT_NE(output.find("director model: MLAgentModel/PlayerFighter loaded (3 heads, "),
              std::string::npos)
        << output;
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

// A copy of the shipped assets with one damaged file: the check names the file (and the node or
// row), exits 1, and never dies of the damage.
TEST_F(ContentCheckCommandTest, EachDamagedCopyNamesItsFileAndExits1) {
    namespace fs = std::filesystem;
    struct Case {
        const char* file;
        std::function<std::string(const std::string&)> damage;
        const char* expected;
    };
    const Case cases[] = {
        {"Prefab/UI/UIRoot.json",
         [](const std::string& text) {
             std::string damaged = text;
             damaged.replace(damaged.find("{ \"type\": \"UIRoot\" }"), 20,
                             "{ \"type\": \"UIRoot\" }, { \"type\": \"Nonsense\" }");
             return damaged;
         },
         "Prefab/UI/UIRoot: template 'Prefab/UI/UIRoot', node 'UIRoot': no component type "
         "'Nonsense'"},
        {"Prefab/UI/UIRoot.json",
         [](const std::string& text) {
             std::string damaged = text;
             damaged.replace(damaged.find("\"planeDistance\""), 15, "\"planeDistanse\"");
             return damaged;
         },
         "node 'UIRoot/UICanvas', Canvas: no field \"planeDistanse\""},
        {"Prefab/UI/UIRoot.json", [](const std::string&) { return std::string("{\"name\": "); },
         "Prefab/UI/UIRoot: the file does not read as a node template"},
        {"UI/Main/MainBg.png", [](const std::string& png) { return png.substr(0, 64); },
         "UI/Main/MainBg: the PNG a template names does not decode"},
        {"Settings/Defaults.json", [](const std::string&) { return std::string("[]"); },
         "Settings/Defaults: the file is not a JSON object"},
        {"TextAsset/JsonConfig/tbstore.json",
         [](const std::string& text) {
             std::string damaged = text;
             damaged.replace(damaged.find("3001"), 4,
                             std::string(100'000, '[') + std::string(100'000, ']'));
             return damaged;
         },
         "tbstore: row 1 (id an array of 1 element): id: "},
        {"GameRes/MLAgentModel/PlayerFighter.bytes",
         [](const std::string& model) { return model.substr(0, model.size() / 2); },
         "director model: MLAgentModel/PlayerFighter not loaded: not in the packages, or its "
         "file does not match its entry"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ResetConfigForTests();
        // Each copy loads its own pictures, not those an earlier copy left in the cache.
        platform::AssetCache::ResetForTests();
        const fs::path root = fs::path(::testing::TempDir()) /
                              ("kelvaro-damaged-content-" + std::to_string(index++));
        fs::remove_all(root);
        fs::copy(platform::Paths::DefaultAssetRoot(), root, fs::copy_options::recursive);
        std::string text;
        {
            std::ifstream in(root / c.file, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::ofstream(root / c.file, std::ios::binary | std::ios::trunc) << c.damage(text);

        CommandLine options;
        options.checkContent = true;
        options.assets = root;
        std::string output;
        EXPECT_EQ(Run(options, output), 1);
        EXPECT_NE(output.find(c.expected), std::string::npos) << output;
        EXPECT_LT(output.size(), 4000u) << "no line quotes the damage in full";
        fs::remove_all(root);
        platform::Paths::SetAssetRoot(platform::Paths::DefaultAssetRoot());
    }
}

// A model file that matches its manifest entry but that the agent runtime's reader refuses is
// reported with the reader's reason: the battle screen would fall back to the random rule.
TEST_F(ContentCheckCommandTest, AModelTheRuntimeRefusesIsReportedWithTheReadersReason) {
    namespace fs = std::filesystem;
    // The copy loads its own pictures, not those an earlier test left in the cache.
    platform::AssetCache::ResetForTests();
    const fs::path root = fs::path(::testing::TempDir()) / "kelvaro-refused-model";
    fs::remove_all(root);
    fs::copy(platform::Paths::DefaultAssetRoot(), root, fs::copy_options::recursive);
    const fs::path model = root / "GameRes/MLAgentModel/PlayerFighter.bytes";
    std::string bytes;
    {
        std::ifstream in(model, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(bytes.size(), 8u);
    bytes[4] = 2;  // the version, little-endian
    std::ofstream(model, std::ios::binary | std::ios::trunc) << bytes;
    const fs::path manifestFile = root / "GameRes/PackageManifest.json";
    nlohmann::json manifest = nlohmann::json::parse(std::ifstream(manifestFile));
    bool listed = false;
    for (nlohmann::json& entry : manifest["assets"]) {
        if (entry["location"] != "MLAgentModel/PlayerFighter") continue;
        entry["size"] = bytes.size();
        entry["sha256"] = platform::Sha256Hex(bytes);
        listed = true;
    }
    ASSERT_TRUE(listed);
    std::ofstream(manifestFile, std::ios::trunc) << manifest.dump(2);

    CommandLine options;
    options.checkContent = true;
    options.assets = root;
    std::string output;
    EXPECT_EQ(Run(options, output), 1);
    EXPECT_NE(output.find("director model: MLAgentModel/PlayerFighter not loaded: version 2, not 1"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("content check: 1 broken rule(s)"), std::string::npos) << output;
    fs::remove_all(root);
}

}  // namespace
