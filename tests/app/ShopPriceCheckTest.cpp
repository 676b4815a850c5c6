// `kelvaro --check-content` on a copy of the shipped assets whose equipment product costs less
// than what one of its items converts to: the copy fails with the one line naming it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/CommandLine.h"
#include "app/ContentCheckCommand.h"
#include "config/ConfigReset.h"
#include "platform/assets/AssetCache.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace {

namespace fs = std::filesystem;

class ShopPriceCheckTest : public ::testing::Test {
protected:
    void SetUp() override { ResetConfigForTests(); }
    void TearDown() override {
        ResetConfigForTests();
        platform::AssetCache::ResetForTests();
        platform::Paths::SetAssetRoot(platform::Paths::DefaultAssetRoot());
    }
};

TEST_F(ShopPriceCheckTest, AnEquipmentProductBelowItsItemsConversionGoldIsReported) {
    const fs::path root = fs::path(::testing::TempDir()) / "kelvaro-shop-price";
    fs::remove_all(root);
    fs::copy(platform::Paths::DefaultAssetRoot(), root, fs::copy_options::recursive);
    const fs::path file = root / "TextAsset/JsonConfig/tblevelshop.json";
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Of the armour product's five items only the chain mail converts to more than 100 gold.
    const std::string what = "\"name\": \"防具\", \"price\": 300";
    const size_t at = text.find(what);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, what.size(), "\"name\": \"防具\", \"price\": 100");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    CommandLine options;
    options.checkContent = true;
    options.assets = root;
    std::FILE* out = std::tmpfile();
    int code = 0;
    {
        platform::Log::Capture quiet;
        code = RunContentCheck(options, out);
    }
    std::rewind(out);
    std::string output;
    for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) output += static_cast<char>(c);
    std::fclose(out);

    EXPECT_EQ(code, 1);
    EXPECT_NE(output.find("TbLevelShop row 5 (id \"shop_4\"): product 1 (\"防具\") costs 100, below "
                          "the conversion gold 120 of \"eq_chain_mail\"\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("content check: 1 broken rule(s)"), std::string::npos) << output;
    fs::remove_all(root);
}

}  // namespace
