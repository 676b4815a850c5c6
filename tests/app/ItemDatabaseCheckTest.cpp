// The item database's rules in `kelvaro --check-content`, on a copy of the shipped content with
// a broken database: a TbEquip row without its definition, a "Skills" id without a skill row,
// a "CfgEquipId" without its record, a CfgEquip id's row whose definition forgets it, and an
// unknown kind.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/CommandLine.h"
#include "app/ContentCheckCommand.h"
#include "config/ConfigReset.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace {

namespace fs = std::filesystem;

// Each case works on its own copy of the content in the temp directory, so the entries can be
// broken without touching the shipped files.
class ItemDatabaseCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetConfigForTests();
        _root = fs::path(::testing::TempDir()) / "kelvaro-item-database-check";
        // Removes what an aborted earlier run may have left, since the copy below fails on files
        // that already exist.
        fs::remove_all(_root);
        fs::create_directories(_root);
        fs::copy(platform::Paths::DefaultAssetRoot() / "TextAsset", _root / "TextAsset",
                 fs::copy_options::recursive);
    }
    void TearDown() override {
        ResetConfigForTests();
        // The asset root goes back to the default before the copy is deleted, so later tests do
        // not look for content in a missing directory.
        platform::Paths::SetAssetRoot(platform::Paths::DefaultAssetRoot());
        fs::remove_all(_root);
    }

    fs::path Database() const { return _root / "TextAsset/Inventory/ItemDatabase.json"; }

    // Read and written in binary, so the text outside the edits stays byte for byte the same.
    std::string ReadDatabase() const {
        std::ifstream in(Database(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void WriteDatabase(const std::string& text) const {
        std::ofstream(Database(), std::ios::binary | std::ios::trunc) << text;
    }
    // Changes the first match only. If the text is not found, the ASSERT leaves this helper but
    // not the case, which runs on and is marked as failed. The shipped file's exact spacing
    // therefore matters to the strings passed in.
    static void Replace(std::string& text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }

    // Runs the check on the copy and returns its exit code, with the report in output, replacing
    // what was there. The log is captured meanwhile to keep it out of the test's own output.
    int Run(std::string& output) const {
        CommandLine options;
        options.checkContent = true;
        options.assets = _root;
        std::FILE* out = std::tmpfile();
        platform::Log::Capture quiet;
        const int code = RunContentCheck(options, out);
        // Needed between writing and reading the same stream, and it takes the reading back to the
        // start.
        std::rewind(out);
        output.clear();
        for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out))
            output += static_cast<char>(c);
        std::fclose(out);
        return code;
    }

    fs::path _root;
};

// Only looks for the database's name in the report and ignores the exit code, so issues in other
// content do not fail this case.
TEST_F(ItemDatabaseCheckTest, TheShippedDatabaseHasNoIssue) {
    std::string output;
    Run(output);
    EXPECT_EQ(output.find("ItemDatabase"), std::string::npos) << output;
}

// Four edits must lead to six messages, because the axe and the cap each cause two.
TEST_F(ItemDatabaseCheckTest, BrokenEntriesAreReported) {
    std::string db = ReadDatabase();
    // eq_wood_sword loses its definition; eq_iron_axe names a skill that does not exist and a
    // CfgEquip record that does not exist; eq_leather_cap's rarity has a kind nobody knows.
    Replace(db, R"({"name": "eq_wood_sword", )", R"({"name": "eq_wood_sword_gone", )");
    // The replaced piece ends where its attribute object closes, so the rest of the list still
    // follows and the JSON stays valid.
    Replace(db,
            R"({"name": "eq_iron_axe", "category": "Weapons", "icon": "UI/Equip/eq_iron_axe", )"
            R"("attributes": [{"name": "Skills", "kind": "textList", "value": []})",
            R"({"name": "eq_iron_axe", "category": "Weapons", "icon": "UI/Equip/eq_iron_axe", )"
            R"("attributes": [{"name": "Skills", "kind": "textList", "value": ["sk_none"]}, )"
            R"({"name": "CfgEquipId", "kind": "int", "value": 999})");
    // 112 stands for CfgEquip 112 but forgets it.
    Replace(db, R"(, {"name": "CfgEquipId", "kind": "int", "value": 112})", "");
    // Changing the kind gives two messages: the kind is unknown, and the definition then has no
    // usable "Skills" list.
    Replace(db,
            R"("eq_leather_cap", "category": "Head", "icon": "UI/Equip/eq_leather_cap", )"
            R"("attributes": [{"name": "Skills", "kind": "textList")",
            R"("eq_leather_cap", "category": "Head", "icon": "UI/Equip/eq_leather_cap", )"
            R"("attributes": [{"name": "Skills", "kind": "stringList")");
    // All the edits are written at once, so a single run has to report them all and not stop at
    // the first.
    WriteDatabase(db);

    std::string output;
    EXPECT_EQ(Run(output), 1);
    const std::string file = "TextAsset/Inventory/ItemDatabase ";
    // Each message is searched for on its own, so their order in the report does not matter.
    for (const std::string line : {
             "(id eq_wood_sword): has no item definition",
             "(id eq_iron_axe): \"Skills\" id \"sk_none\" is not a TbSkill id",
             "definition \"eq_iron_axe\": CfgEquipId 999 is not a CfgEquip id",
             ": definition \"eq_leather_cap\": attribute \"Skills\" has the unknown kind "
             "\"stringList\"",
             "(id eq_leather_cap): its definition has no \"Skills\" list",
             "(id 112): its definition must carry \"CfgEquipId\" 112",
         }) {
        EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
    }
    EXPECT_NE(output.find(file), std::string::npos) << output;
}

}  // namespace
