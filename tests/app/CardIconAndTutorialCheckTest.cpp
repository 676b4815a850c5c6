// `kelvaro --check-content` on copies of the shipped assets with one card or blessing icon or
// one tutorial stage broken: each copy fails with exactly the one line that names the fault.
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

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Replaces the first occurrence of what, which the shipped file must hold.
void ReplaceIn(const fs::path& file, const std::string& what, const std::string& with) {
    std::string text = ReadText(file);
    const size_t at = text.find(what);
    ASSERT_NE(at, std::string::npos) << what << " in " << file;
    WriteText(file, text.replace(at, what.size(), with));
}

class CardIconAndTutorialCheckTest : public ::testing::Test {
protected:
    void SetUp() override { ResetConfigForTests(); }
    void TearDown() override {
        ResetConfigForTests();
        // The pictures read from the copies are gone with them.
        platform::AssetCache::ResetForTests();
        platform::Paths::SetAssetRoot(platform::Paths::DefaultAssetRoot());
    }

    static int Run(const fs::path& root, std::string& output) {
        CommandLine options;
        options.checkContent = true;
        options.assets = root;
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

TEST_F(CardIconAndTutorialCheckTest, EachBrokenIconOrStageIsTheOneLineReported) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
        const char* expected;
    };
    const Case cases[] = {
        {"an icon left out of the manifest",
         [](const fs::path& root) {
             // The file stays; only the packages no longer list it.
             const fs::path file = root / "GameRes/PackageManifest.json";
             nlohmann::json manifest = nlohmann::json::parse(ReadText(file));
             auto& assets = manifest["assets"];
             for (auto it = assets.begin(); it != assets.end(); ++it) {
                 if ((*it)["location"] == "UI/Card/card_heal") {
                     assets.erase(it);
                     break;
                 }
             }
             WriteText(file, manifest.dump(2));
         },
         "TbCard row 18 (id \"card_heal\"): the icon \"UI/Card/card_heal\" is not a picture of "
         "the shipped packages\n"},
        {"an icon path out of the packages",
         [](const fs::path& root) {
             ReplaceIn(root / "TextAsset/JsonConfig/tbcard.json", "\"icon_path\": \"card_heal\"",
                       "\"icon_path\": \"../card_heal\"");
         },
         "TbCard row 18 (id \"card_heal\"): the icon \"UI/Card/../card_heal\" is not a plain "
         "package location\n"},
        {"a blessing icon packaged as a sprite, which no raw image shows",
         [](const fs::path& root) {
             const fs::path file = root / "GameRes/PackageManifest.json";
             nlohmann::json manifest = nlohmann::json::parse(ReadText(file));
             for (auto& asset : manifest["assets"]) {
                 if (asset["location"] == "UI/Bless/bless_03")
                     asset["type"] = "sprite";
             }
             WriteText(file, manifest.dump(2));
         },
         "TbBless row 3 (id \"bless_03\"): the icon \"UI/Bless/bless_03\" is not a texture of "
         "the shipped packages\n"},
        {"a blessing icon path out of the packages",
         [](const fs::path& root) {
             ReplaceIn(root / "TextAsset/JsonConfig/tbbless.json",
                       "\"icon_path\": \"UI/Bless/bless_05\"",
                       "\"icon_path\": \"UI/Bless/../bless_05\"");
         },
         "TbBless row 5 (id \"bless_05\"): the icon \"UI/Bless/../bless_05\" is not a plain "
         "package location\n"},
        {"a stage without steps",
         [](const fs::path& root) {
             WriteText(root / "Tutorial/newbie_find_card.json", R"({"objects": []})");
         },
         "Tutorial/newbie_find_card: the stage does not parse: \"objects\" must be a list of at "
         "least one step\n"},
        {"a stage file of no use to the player",
         [](const fs::path& root) { WriteText(root / "Tutorial/extra.json", "{\"objects\": "); },
         "Tutorial/extra: the stage does not parse: the stage is not a JSON object\n"},
        {"a stage the game plays, missing",
         [](const fs::path& root) { fs::remove(root / "Tutorial/newbie_find_cardpackage.json"); },
         "Tutorial/newbie_find_cardpackage: the stage is missing\n"},
        {"the object the game points at a card, renamed",
         [](const fs::path& root) {
             ReplaceIn(root / "Tutorial/newbie_find_card.json", "\"Card\"", "\"Cards\"");
         },
         "Tutorial/newbie_find_card: the stage has no object \"Card\"\n"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetConfigForTests();
        platform::AssetCache::ResetForTests();
        const fs::path root =
            fs::path(::testing::TempDir()) / ("kelvaro-icon-tutorial-" + std::to_string(index++));
        fs::remove_all(root);
        fs::copy(platform::Paths::DefaultAssetRoot(), root, fs::copy_options::recursive);
        c.damage(root);

        std::string output;
        EXPECT_EQ(Run(root, output), 1);
        EXPECT_NE(output.find(c.expected), std::string::npos) << output;
        EXPECT_NE(output.find("content check: 1 broken rule(s)"), std::string::npos) << output;
        fs::remove_all(root);
        platform::Paths::SetAssetRoot(platform::Paths::DefaultAssetRoot());
    }
}

}  // namespace
