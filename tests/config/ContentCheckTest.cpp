// The content check on the shipped content, and on copies of it with one fault each: every
// rule group names its table, row and rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ConfigFixture.h"
#include "config/ContentCheck.h"
#include "platform/base/Log.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Records = std::vector<std::pair<std::string, Json>>;

// Reads the file byte for byte; binary mode keeps line ends as they are on disk. A file that
// cannot be opened gives an empty string, which Json::parse then rejects with an exception when a
// table is edited.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole file. Binary mode stops Windows from turning "\n" into "\r\n", so the check
// sees exactly the bytes that a case wrote.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Tables are JSON arrays in .json files under JsonConfig, while the record files are .txt files
// under Config with one id=json line for each record. The name is given without its extension.
fs::path TablePath(const fs::path& root, const std::string& name) {
    return root / "TextAsset" / "JsonConfig" / (name + ".json");
}

fs::path RecordPath(const fs::path& root, const std::string& name) {
    return root / "TextAsset" / "Config" / (name + ".txt");
}

// Edits one table of the copy as JSON.
std::function<void(const fs::path&)> Table(std::string name, std::function<void(Json&)> edit) {
    // The name and the edit are captured by value because the returned function is stored in
    // kCases and runs long after the arguments of this call are gone.
    return [name, edit](const fs::path& root) {
        Json rows = Json::parse(ReadText(TablePath(root, name)));
        // The edit receives the whole array, so it can change a field, remove rows or add them.
        // What it throws, for example from Row, ends the test before the check runs.
        edit(rows);
        WriteText(TablePath(root, name), rows.dump());
    };
}

// Edits one record file of the copy, record by record.
std::function<void(const fs::path&)> RecordFile(std::string name,
                                                std::function<void(Records&)> edit) {
    // Works like Table, but on a list of id and JSON pairs. The list keeps file order, and the
    // edit may also erase records or clear the list, which writes an empty file.
    return [name, edit](const fs::path& root) {
        Records records;
        std::istringstream lines(ReadText(RecordPath(root, name)));
        std::string line;
        while (std::getline(lines, line)) {
            // Blank lines are dropped here and so are not in the rewritten file. A case about a
            // malformed line has to write the text itself.
            if (line.empty())
                continue;
            // Only the first '=' separates id and record; a later one inside a JSON string stays
            // part of the record. Each line that is not blank must contain one.
            const auto eq = line.find('=');
            // The id before the '=' is kept apart from the "id" inside the JSON, so a case can
            // make the two disagree: SkillLineId changes the inner id of 10019 to 10020 and leaves
            // the line's id alone.
            records.emplace_back(line.substr(0, eq), Json::parse(line.substr(eq + 1)));
        }
        edit(records);
        std::string text;
        for (const auto& [id, json] : records)
            text += id + "=" + json.dump() + "\n";
        WriteText(RecordPath(root, name), text);
    };
}

// Finds the first row whose field equals the value and returns a reference into the array, good
// until rows are added or removed. Values compare with their JSON type, so "7" matches a string id
// and 4 a number. The key should be one the rows carry, since operator[] adds a null member for a
// missing key.
Json& Row(Json& rows, const std::string& key, const Json& value) {
    for (Json& row : rows) {
        if (row[key] == value)
            return row;
    }
    // Raising here makes a case fail loudly when the shipped content no longer has its row;
    // otherwise the edit would change nothing and the failure would look like a missing rule.
    throw std::logic_error("no row " + value.dump());
}

// Shorthand for the tables keyed by "id", which is how most cases address a row.
Json& Row(Json& rows, const Json& id) {
    return Row(rows, "id", id);
}

// Removes the first row with this id and raises when there is none, so a case cannot pass over
// content that it did not change.
void Erase(Json& rows, const Json& id) {
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if ((*it)["id"] == id) {
            rows.erase(it);
            // The function must leave at once, because erasing invalidates the iterator that the
            // loop would advance.
            return;
        }
    }
    throw std::logic_error("no row " + id.dump());
}

// Looks for the id in front of the '=', not the one inside the JSON, and compares it as decimal
// text. The reference points into the list and does not survive adding or erasing records.
Json& Record(Records& records, int id) {
    for (auto& [line, json] : records) {
        if (line == std::to_string(id))
            return json;
    }
    throw std::logic_error("no record " + std::to_string(id));
}

// Removes every record with this id and, unlike Erase, does nothing when there is none. The
// BlessRarities case calls it in a loop for ids 13 to 16 to empty one rarity.
void EraseRecord(Records& records, int id) {
    std::erase_if(records, [id](const auto& r) { return r.first == std::to_string(id); });
}

// Replaces the complete command string of one event option, so a case states the commands it wants
// and not a change to the shipped ones. The text is stored unparsed: in OneBlankBetweenCommands a
// single blank separates two commands, and the expected issue treats the second name as an
// argument of the first.
std::function<void(const fs::path&)> Command(int option, std::string commands) {
    return RecordFile("CfgBattleEventOption", [option, commands](Records& records) {
        Record(records, option)["commands"] = commands;
    });
}

// One fault and the issue it must produce. The strings are literals, so the plain pointers stay
// valid for the whole run.
struct Case {
    // Becomes the last part of the test's name, so it must be unique in kCases and hold only
    // letters, digits and underscores.
    const char* name;
    // Receives the root of the copied content and makes the fault on disk, before the check reads
    // anything.
    std::function<void(const fs::path&)> breakIt;
    // A part of one issue's text. It may leave out the beginning or the end, but should hold
    // enough of the table, row and rule to match no other issue.
    const char* expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Case. Without it, a failure would print the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Runs the check either on the shipped content directly or on a private copy. A test that wants
// the copy must call CopyOfShippedContent before Lines, because the check takes no path and reads
// from the current asset root.
class ContentCheckTest : public ConfigTest {
protected:
    // A copy of the shipped content as the asset root.
    fs::path CopyOfShippedContent() {
        // The source comes from the default asset root, which is not the folder that AssetFolder
        // gives as the target.
        const fs::path shipped = platform::Paths::DefaultAssetRoot() / "TextAsset";
        const fs::path root = AssetFolder();
        // The recursive option is needed for the JsonConfig and Config subfolders. This overload
        // throws when copying fails, so a partial copy ends the test instead of showing up as
        // missing files.
        fs::copy(shipped, root / "TextAsset", fs::copy_options::recursive);
        return root;
    }

    static std::vector<std::string> Lines() {
        // Holds back the log output of the check while this function runs, so deliberately broken
        // content does not fill the test output.
        platform::Log::Capture quiet;
        std::vector<std::string> lines;
        for (const ContentIssue& issue : ContentCheck::Run())
            lines.push_back(issue.Text());
        return lines;
    }
};

TEST_F(ContentCheckTest, TheShippedContentKeepsEveryRule) {
    // Comparing with an empty list instead of checking a count makes a failure print the issues
    // themselves.
    EXPECT_EQ(Lines(), std::vector<std::string>{});
}

// Runs the same test body once for each entry of kCases. Every run has its own fixture and makes
// its own copy, so one case's fault cannot reach another.
class BrokenContentTest : public ContentCheckTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BrokenContentTest, TheBrokenRuleIsNamed) {
    const fs::path root = CopyOfShippedContent();
    // The order matters: the fault goes into the fresh copy, and only then does Lines run the
    // check over it.
    GetParam().breakIt(root);
    const std::vector<std::string> lines = Lines();
    bool found = false;
    // One matching line is enough and further issues are allowed, since a single edit can break
    // several rules: an erased row may also be the target of references in other tables.
    for (const std::string& line : lines)
        found |= line.find(GetParam().expected) != std::string::npos;
    // The collected lines go into the failure message, so a changed wording can be told from a
    // rule that did not report.
    std::string all;
    for (const std::string& line : lines)
        all += "\n  " + line;
    EXPECT_TRUE(found) << "expected a line with: " << GetParam().expected << "\ngot:" << all;
}

// Each entry starts from the shipped content and changes as little as its rule needs. Edits by
// position count from 0 while messages count rows from 1: erasing begin() + 30 removes level 31,
// and r[4] is reported as row 5. TooFewLevels keeps the first 50 levels, which leaves no gap but
// stays below the 61 required. Many entries depend on shipped ids and row positions, so a change
// to the content may need a change here.
const Case kCases[] = {
    // Levels, waves and monsters
    {"LevelGapReported", Table("tblevel", [](Json& r) { r.erase(r.begin() + 30); }),
     "TbLevel: the levels must run 1 to N without a gap; level 31 is missing"},
    {"TooFewLevels", Table("tblevel", [](Json& r) { r.erase(r.begin() + 50, r.end()); }),
     "TbLevel: the levels must reach at least 61"},
    {"LevelGold", Table("tblevel", [](Json& r) { r[4]["LootGoldMax"] = r[4]["LootGoldMin"]; }),
     "TbLevel row 5 (Layer 5): LootGoldMax must be above LootGoldMin"},
    {"LevelLoot", Table("tblevel", [](Json& r) { r[0]["LootItems"][0]["id"] = "card_heal"; }),
     "TbLevel row 1 (Layer 1): LootItems[0]: \"card_heal\" is not a TbCardPackage id"},
    {"NoNormalTemplate",
     Table("tbgeneratemonster", [](Json& r) { for (Json& t : r) t["type"] = 1; }),
     "TbGenerateMonster: no template of type 0 with a positive weight"},
    {"TemplateLayout", Table("tbgeneratemonster", [](Json& r) { Row(r, "7")["remotelyNumber"] = 3; }),
     "TbGenerateMonster row 7 (id \"7\"): meleeNumber and remotelyNumber must fit"},
    {"EliteTemplateId", Table("tbgeneratemonster", [](Json& r) { Row(r, "103")["id"] = "boss"; }),
     "an elite template is named by a number"},
    {"MonsterId", Table("tbmonster", [](Json& r) { Row(r, "201")["id"] = "m201"; }),
     "(id \"m201\"): the id must be a decimal number"},
    {"MonsterRaceCoverage", Table("tbmonster", [](Json& r) { Erase(r, "108"); }),
     "TbMonster: race 0 has no named ranged monster of size 3"},
    {"MonsterRaceRule", Table("tbmonster", [](Json& r) { Row(r, "101")["raceSkillId"] = 11009; }),
     "raceSkillId must be 0 or a race rule from 11001 to 11005"},
    {"MonsterSkill", Table("tbmonster", [](Json& r) { Row(r, "101")["skillId"] = 999; }),
     "(id \"101\"): skillId 999 is not a CfgSkill id"},
    {"AgentRowMissing", Table("tbmlagentaction", [](Json& r) { Erase(r, "shop_action"); }),
     "TbMLAgentAction: the row \"shop_action\" is missing"},
    {"AgentValueCount",
     Table("tbmlagentaction", [](Json& r) { Row(r, "card_action")["action_values"].erase(10); }),
     "row \"card_action\": action_values must hold 11 entries"},
    {"AgentValue",
     Table("tbmlagentaction",
           [](Json& r) { Row(r, "elite_action")["action_values"][3]["value"] = "elite_99"; }),
     "action 3: \"elite_99\" is not a TbMonsterEliteUp id"},
    {"ShopSkill",
     Table("tblevelshop", [](Json& r) { Row(r, "shop_1")["product"][0]["items"][0]["id"] = "999"; }),
     "(id \"shop_1\"): product[0]: \"999\" is not a CfgSkill id"},
    {"ShopType", Table("tblevelshop", [](Json& r) { Row(r, "shop_2")["product"][1]["type"] = 9; }),
     "product[1]: type must be a goods type from 0 to 8"},
    {"ShopProducts",
     Table("tblevelshop",
           [](Json& r) {
               // The copy is taken before the array grows. One more product must be enough to pass
               // the limit of 3, so the entry relies on how many shop_4 has in the shipped
               // content.
               Json extra = Row(r, "shop_4")["product"][0];
               Row(r, "shop_4")["product"].push_back(extra);
           }),
     "(id \"shop_4\"): the shop shows only its first 3 products"},
    {"ShopEquip",
     Table("tblevelshop",
           [](Json& r) { Row(r, "shop_3")["product"][0]["items"][0]["id"] = "999"; }),
     "product[0]: \"999\" is not a TbEquip id"},
    // Skills, blessings, genes
    {"TriggerNeverFired",
     Table("tbskill",
           [](Json& r) { Row(r, "ps_round_heal")["trigger"][0]["trigger"] = "on_target_die"; }),
     "(id \"ps_round_heal\"): trigger[0]: \"on_target_die\" is never fired"},
    {"PassiveCondition",
     Table("tbskill", [](Json& r) { Row(r, "ps_hit_counter")["trigger"][0]["condition"] = ""; }),
     "trigger[0]: a passive skill's condition must not be empty"},
    {"TargetState",
     Table("tbskill",
           [](Json& r) { Row(r, "sk_fireball")["effect"][0]["search_target"]["target_state"] = "None"; }),
     "effect[0]: search_target.target_state must be all, random, less_hp or more_hp"},
    {"NewCardValue",
     Table("tbskill", [](Json& r) { Row(r, "sk_draw_card")["effect"][0]["value"] = "fireball"; }),
     "effect[0]: \"fireball\" is not a TbCard id"},
    {"GroupSkill",
     Table("tbskill", [](Json& r) { Row(r, "sk_combo_fire")["group_skill"][0] = "sk_nothing"; }),
     "group_skill \"sk_nothing\" is not a TbSkill id"},
    {"SlotWeight", Table("tbskill", [](Json& r) { Row(r, "pt_hp_1")["slot_weight"] = 0; }),
     "a skill drawn for slot points needs slot_weight above 0"},
    {"BlessRare", Table("tbbless", [](Json& r) { Row(r, "bless_01")["rare"] = 4; }),
     "TbBless row 1 (id \"bless_01\"): rare must be 0 to 3"},
    {"BlessAlsoGene", Table("tbbless", [](Json& r) { Row(r, "bless_24")["id"] = "gene_d01"; }),
     "(id \"gene_d01\"): the id is also a TbGene id"},
    {"BlessSkill", Table("tbbless", [](Json& r) { Row(r, "bless_02")["skill"][0] = "hp"; }),
     "skill \"hp\" is not a TbSkill id"},
    {"GenePage", Table("tbgene", [](Json& r) { Row(r, "gene_d05")["page"] = 2; }),
     "(id \"gene_d05\"): page 2 must be the tier's last page (0) or the next one"},
    {"GeneType", Table("tbgene", [](Json& r) { Row(r, "gene_d01")["typeId"][0] = 31; }),
     "typeId 31 is not an attribute from 1 to 30"},
    {"GeneBind", Table("tbgene", [](Json& r) { Row(r, "gene_i01")["bindId"][0] = "gene_x"; }),
     "bindId \"gene_x\" is not a TbGene id"},
    {"GeneBreakthroughs", Table("tbgene", [](Json& r) { Row(r, "gene_d02")["advanced"] = {1}; }),
     "advanced must hold a bonus for each of the 3 breakthroughs"},
    // Cards, packages, recipes, rarities, equipment, heroes
    {"StarterCard", Table("tbcard", [](Json& r) { Erase(r, "card_newbie_2"); }),
     "TbCard: the card \"card_newbie_2\" is missing"},
    {"CardLikePackage", Table("tbcard", [](Json& r) { Row(r, "card_pulse")["id"] = "pulse"; }),
     "(id \"pulse\"): a card id must not start with \"p\""},
    {"CardIcon", Table("tbcard", [](Json& r) { Row(r, "card_heal")["ui_info"]["icon_path"] = "UI/Card/heal"; }),
     "icon_path is relative to \"UI/Card/\""},
    {"CardWeapon", Table("tbcard", [](Json& r) { Row(r, "card_axe")["weapon"] = "axe"; }),
     "(id \"card_axe\"): weapon \"axe\" is not a TbEquip id"},
    {"UnusableCard", Table("tbcard", [](Json& r) { Row(r, "card_heal")["skill"] = Json::array(); }),
     "(id \"card_heal\"): the card has no skill, weapon or blessing"},
    {"RecipeOfThree",
     Table("tbcardcompose", [](Json& r) { Row(r, 4)["cards"].push_back("card_heal"); }),
     "TbCardCompose row 4 (id 4): a recipe joins exactly two cards, found 3"},
    {"RecipeOfOne", Table("tbcardcompose", [](Json& r) { Row(r, 2)["cards"].erase(1); }),
     "JsonConfig: the tables do not build: tbcardcompose: row 2 (id 2): cards: a recipe needs "
     "at least two cards"},
    {"RecipeResult", Table("tbcardcompose", [](Json& r) { Row(r, 1)["result"] = "combo"; }),
     "result \"combo\" is not a TbCard id"},
    {"PackageId", Table("tbcardpackage", [](Json& r) { Row(r, "pack_gold")["id"] = "gold_pack"; }),
     "(id \"gold_pack\"): a package id must start with \"p\""},
    {"PackageCycle",
     Table("tbcardpackage",
           [](Json& r) { Row(r, "pack_rare")["loot_list"].push_back({{"weight", 1}, {"id", "pack_lucky"}}); }),
     "the package \"pack_rare\" reaches itself through its loot"},
    {"PackageTimes", Table("tbcardpackage", [](Json& r) { Row(r, "pack_bless")["reward_times"] = 0; }),
     "reward_times must be 1 to 6"},
    {"RarityWeights",
     Table("tbcardrarity", [](Json& r) { for (Json& row : r) row["slot_point"]["weight"] = 0; }),
     "TbCardRarity: no rarity of positive weight"},
    {"RarityKey", Table("tbcardrarity", [](Json& r) { Row(r, 1)["slot_point"]["key"] = 6; }),
     "key must be a rarity from 0 to 5"},
    {"HeroRace", Table("tbgeneraterole", [](Json& r) { Erase(r, "4"); }),
     "TbGenerateRole: the race \"4\" is missing"},
    {"HeroRange", Table("tbgeneraterole", [](Json& r) { Row(r, "2")["crit"]["min"] = 0.5; }),
     "crit: min is above max"},
    {"EquipIcon",
     Table("tbequip", [](Json& r) { Row(r, "eq_iron_axe")["ui_info"]["icon_path"] = "axe"; }),
     "icon_path must be a full path starting with \"UI/\""},
    {"EquipAttribute",
     Table("tbequip", [](Json& r) { Row(r, "eq_iron_axe")["attributes"][0]["key"] = 0; }),
     "attribute 0 is not an attribute from 1 to 30"},
    {"LoadedOnlyEvent", Table("tbbattleevent", [](Json& r) { Row(r, 1)["options"][0] = 99; }),
     "TbBattleEvent row 1 (id 1): option 99 is not a TbBattleEventOption id"},
    {"DuplicateStore", Table("tbstore", [](Json& r) { r[1]["id"] = r[0]["id"]; }),
     "JsonConfig: the tables do not build: tbstore: row 2 (id 3001): duplicate key 3001"},
    {"MissingTable", [](const fs::path& root) { fs::remove(TablePath(root, "tbstate")); },
     "TextAsset/JsonConfig/tbstate: the table file is missing"},
    // Line-per-record records
    {"StartingSkill", RecordFile("CfgSkill", [](Records& r) { EraseRecord(r, 10003); }),
     "CfgSkill: the starting skill 10003 is missing"},
    {"StartingSkillCost", RecordFile("CfgSkill", [](Records& r) { Record(r, 10006)["mp"] = 5; }),
     "CfgSkill id 10006: a starting skill must cost no MP"},
    {"SkillQuality", RecordFile("CfgSkill", [](Records& r) { Record(r, 10010)["quality"] = 5; }),
     "CfgSkill id 10010: quality must be a colour from 0 to 4"},
    {"SkillDescribe",
     RecordFile("CfgSkill", [](Records& r) { Record(r, 10012)["describe"] = "{0}{2}"; }),
     "CfgSkill id 10012: describe does not format with its args"},
    {"SkillArgs", RecordFile("CfgSkill", [](Records& r) { Record(r, 10011)["args"] = {1, 2, 3, 4}; }),
     "CfgSkill id 10011: args must hold 1 to 3 values"},
    {"SkillDecode", RecordFile("CfgSkill", [](Records& r) { Record(r, 10004)["rarity"] = "S"; }),
     "CfgSkill id 10004: the record's JSON does not decode"},
    {"SkillLineId", RecordFile("CfgSkill", [](Records& r) { Record(r, 10019)["id"] = 10020; }),
     "CfgSkill id 10019: the line's id is not the record's id 10020"},
    {"SkillGift", RecordFile("CfgGift", [](Records& r) { EraseRecord(r, 10017); }),
     "CfgSkill id 10017: has no CfgGift record"},
    {"GiftListType", RecordFile("CfgGift", [](Records& r) { Record(r, 3002)["listType"] = 5; }),
     "CfgGift id 3002: listType must be 0 (skill), 1 (equipment) or 2 (consumable)"},
    {"EquipWeaponType", RecordFile("CfgEquip", [](Records& r) { Record(r, 101)["weaponsType"] = 0; }),
     "CfgEquip id 101: a weapon's weaponsType must be 1 to 4"},
    {"EquipRow", Table("tbequip", [](Json& r) { Erase(r, "117"); }),
     "CfgEquip id 117: has no TbEquip row \"117\" for its item"},
    {"StoreRecover", RecordFile("CfgStore", [](Records& r) { Record(r, 3004)["recover"] = 2; }),
     "CfgStore id 3004: recover must be a share of the maximum"},
    {"BlessRarities",
     RecordFile("CfgBless", [](Records& r) { for (int id = 13; id <= 16; ++id) EraseRecord(r, id); }),
     "CfgBless: no blessing of rarity 3"},
    {"EventOptions",
     RecordFile("CfgBattleEvent", [](Records& r) { Record(r, 2)["options"] = {3, 4, 2, 1}; }),
     "CfgBattleEvent id 2: an event offers 1 to 3 options"},
    {"GenealogyCount", RecordFile("CfgGenealogy", [](Records& r) { r.clear(); }),
     "CfgGenealogy: at least 1 record is needed"},
    {"GenealogyGap", RecordFile("CfgGenealogy", [](Records& r) { EraseRecord(r, 4); }),
     "CfgGenealogy: the ids must run 1 to 9; 4 is missing"},
    {"NameRecords", RecordFile("CfgGenerateName", [](Records& r) { r.clear(); }),
     "CfgGenerateName: no name record"},
    {"MissingRecordFile", [](const fs::path& root) { fs::remove(RecordPath(root, "CfgStore")); },
     "CfgStore: TextAsset/Config/CfgStore: the record file is missing"},
    {"BadRecordLine",
     [](const fs::path& root) {
         WriteText(RecordPath(root, "CfgBless"), ReadText(RecordPath(root, "CfgBless")) + "\r\n");
     },
     "CfgBless: TextAsset/Config/CfgBless: line 17 is not id=json"},
    // Commands of the event options
    {"UnknownCommand", Command(1, "RandomGold --min 1 --max 2"),
     "CfgBattleEventOption id 1: commands: unknown command \"RandomGold\""},
    {"OneBlankBetweenCommands", Command(11, "RandomCoin --min 80 --max 121 AddGoodsItem --id 3002"),
     "CfgBattleEventOption id 11: commands: RandomCoin: unknown argument \"AddGoodsItem\""},
    {"CaseOfProperty", Command(5, "Property --name Attack --value 10"),
     "Property --name \"Attack\" is not a unit property"},
    {"GoodsItem", Command(3, "AddGoodsItem --id 4001"), "AddGoodsItem --id 4001 is not a CfgGift id"},
    {"EquipRarity", Command(4, "RandomEquip --rarity 7"),
     "RandomEquip finds no CfgEquip of rarity 7"},
    {"SkillQualityOfCommand", Command(8, "RandomSkill --rarity -1 --quality 9"),
     "RandomSkill finds no CfgSkill of rarity 0 and quality 9"},
    {"EliteMonster",
     Command(6, "EliteWar --mid 104,999 --op 7 --generate 101 --winCmd (RandomCoin --min 1 --max 2)"),
     "EliteWar --mid \"999\" is not a TbMonster id"},
    {"EliteOption", Command(6, "EliteWar --mid 104 --op 70 --generate 101"),
     "EliteWar --op 70 is not a CfgBattleEventOption id"},
    {"EliteTemplate", Command(6, "EliteWar --mid 104 --op 7 --generate 2000"),
     "EliteWar --generate 2000 is not a TbGenerateMonster id"},
    {"EliteCells", Command(6, "EliteWar --mid 101,102,103,104 --op 7 --generate 101"),
     "EliteWar --mid does not fit the five cells"},
    {"RewardWithoutShowGoods",
     RecordFile("CfgBattleEventOption", [](Records& r) { Record(r, 4)["isShowGoods"] = false; }),
     "CfgBattleEventOption id 4: the commands show a reward, so isShowGoods must be set"},
    {"CoinRange", Command(1, "RandomCoin --min 50 --max 10"),
     "RandomCoin --max must not be below --min"},
    {"DanglingArgument", Command(1, "RandomCoin --min 5 --max"),
     "RandomCoin: the argument --max has no value"},
    {"WinCommand",
     Command(12, "EliteWar --mid 302 --op 13 --generate 102 --winCmd (RandomEquip --rarity 9)"),
     "commands --winCmd: RandomEquip finds no CfgEquip of rarity 9"},
    // Damaged files: the check names them and never crashes writing about them.
    {"RepeatedRecordId",
     [](const fs::path& root) {
         const fs::path file = RecordPath(root, "CfgStore");
         WriteText(file, ReadText(file) + "3001={\"id\": 3001, \"name\": \"x\", \"price\": 9, "
                                          "\"recover\": 0.1, \"isHp\": true}\n");
     },
     "CfgStore TextAsset/Config/CfgStore line 5 (id 3001): the id is repeated; the record of "
     "line 1 is the one kept"},
    {"IdNestedDeep",
     [](const fs::path& root) {
         // The file is edited as text because Table would write the value with dump(), which
         // recurses once for each level of nesting.
         const fs::path file = TablePath(root, "tbstore");
         std::string text = ReadText(file);
         // Replaces the four characters of the first "3001" with an array nested 100,000 deep. The
         // outermost array has one element, the next array, so the issue describes the id as "an
         // array of 1 element" instead of writing it out. If the number is not found, replace
         // throws and the case fails.
         text.replace(text.find("3001"), 4, std::string(100'000, '[') + std::string(100'000, ']'));
         WriteText(file, text);
     },
     "JsonConfig: the tables do not build: tbstore: row 1 (id an array of 1 element): id: "},
};

// Registers one test for each entry of kCases, so a new entry there needs no further code.
INSTANTIATE_TEST_SUITE_P(EveryRuleGroup, BrokenContentTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             // Uses the case's name instead of its index, so a test can be
                             // filtered by name and keeps it when entries are added or moved:
                             // LevelGold runs as
                             // EveryRuleGroup/BrokenContentTest.TheBrokenRuleIsNamed/LevelGold.
                             return std::string(param.param.name);
                         });

}  // namespace
