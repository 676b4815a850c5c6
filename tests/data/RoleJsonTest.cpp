/*
 * Tests how Role and Genealogy records are written to JSON and read back. FullRole supplies a role
 * with its saved fields filled in, and ReadRole turns a short JSON text into a role that started
 * from the defaults. The tests pin the member order and number format, send records through a
 * whole DataMgr snapshot, and then separate what the reader tolerates from what it rejects.
 * Missing, unknown and null members are accepted, while a member of the wrong kind throws an error
 * naming its path. Within a snapshot such an error costs only the affected element.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataFixture.h"
#include "data/DataMgr.h"
#include "data/Genealogy.h"
#include "data/RecordJson.h"
#include "data/RecordJsonError.h"
#include "data/Role.h"
#include "platform/base/Log.h"

namespace {

using platform::Log;
using platform::LogLevel;
using Server::DataMgr;
using Server::RecordJson;
using Server::Role;

class RoleJsonTest : public DataTest {};

// Every saved field away from its default, with fractions that a careless float writer loses.
Role FullRole() {
    Role role;
    // The quotation marks force the writer to escape the text, and the Chinese characters check
    // that it survives beyond ASCII.
    role.Name = "林\"远\"";
    role.SkinId = 2001;
    role.IsMan = true;
    role.RaceId = 2;
    role.Hair = "Man_Hair_14";
    role.seniority = 7;
    role.IsDeath = true;
    role.Attack = 23;
    role.Hp = 187.37f;
    role.HpRecover = 0.5f;
    role.HpMax = 190;
    role.Mp = 3.3f;
    role.MpRecover = 0.25f;
    role.MpMax = 20;
    role.HpDrain = 0.01f;
    role.ReduceRate = 0.02f;
    role.Cr = 0.071f;
    role.CritHit = 1.55f;
    role.SkillCd = 0.1f;
    role.Lucky = 3;
    // This is the float just below 1.1f. A writer that keeps six significant digits would print
    // 1.1 and read back a different value.
    role.AttackSpeed = 1.0999999f;
    role.NormalAttack = 0.03f;
    role.SkillDamage = 0.04f;
    role.EliteDamage = 0.05f;
    role.BossDamage = 0.06f;
    role.LuckyP = 0.07f;
    role.ItemDropP = 0.08f;
    role.GetGoldP = 0.09f;
    role.RedDamage = 0.11f;
    role.BlueDamage = 0.12f;
    role.YellowDamage = 0.13f;
    role.GreenDamage = 0.14f;
    role.PurpleDamage = 0.15f;
    role.HpMaxP = 0.16f;
    role.MpMaxP = 0.17f;
    role.AttackP = 0.18f;
    role.ShopPriceP = -0.19f;
    role.HpRecoverP = 1.2f;
    role.MpRecoverP = 1.3f;
    role.SkillCostReducePer = 0.21f;
    role.Defence = 3.75f;
    role.Shield = 40;
    role.Level = 12;
    role.Breakthrough = 2;
    role.CoupleId = 4001;
    role.CoupleSkill = "none";
    role.CoupleName = "苏晴";
    role.CoupleRace = 4;
    role.CoupleBlessId = "b7";
    role.Head = 301;
    role.Clothing = 302;
    role.Weapons = 303;
    role.Back = 304;
    role.EquipPartRank = {1, 2, 3, 4};
    role.EquipPartRandom = {0.9f, 1.0f, 1.05f, 1.1f};
    role.ListSkill = {{10000, 0, 3}, {10011, 2, 1}};
    // The repeated "b1" must come back twice and in the same places, since the list keeps order
    // and duplicates.
    role.BlessList = {"b1", "b7", "b1"};
    role.ActiveBlessList = {"b1"};
    // The values stand in the order Id, Level, AdvancedLevel, Ad, as the expected text in the
    // order test shows.
    role.GeneList = {{"g1", 2, 1, 3}, {"g9", 1, 0, 0}};
    role.ActiveGeneList = {"g1"};
    role.ListSkillOrBless = {"b1"};
    return role;
}

// Reading starts from a default Role, so what the text leaves out shows the default. Errors from
// the parser or from RecordJson pass through to the caller.
Role ReadRole(const std::string& text) {
    Role role;
    RecordJson::FromJson(nlohmann::json::parse(text), role);
    return role;
}

TEST_F(RoleJsonTest, MembersFollowTheFieldOrder) {
    // The whole list is compared, so a saved field that is added, dropped, renamed or moved fails
    // the test and has to be changed here too. Spelling counts, including the lower-case
    // "seniority".
    const std::vector<std::string> expected{"Name",
                                            "SkinId",
                                            "IsMan",
                                            "RaceId",
                                            "Hair",
                                            "seniority",
                                            "IsDeath",
                                            "Attack",
                                            "Hp",
                                            "HpRecover",
                                            "HpMax",
                                            "Mp",
                                            "MpRecover",
                                            "MpMax",
                                            "HpDrain",
                                            "ReduceRate",
                                            "Cr",
                                            "CritHit",
                                            "SkillCd",
                                            "Lucky",
                                            "AttackSpeed",
                                            "NormalAttack",
                                            "SkillDamage",
                                            "EliteDamage",
                                            "BossDamage",
                                            "LuckyP",
                                            "ItemDropP",
                                            "GetGoldP",
                                            "RedDamage",
                                            "BlueDamage",
                                            "YellowDamage",
                                            "GreenDamage",
                                            "PurpleDamage",
                                            "HpMaxP",
                                            "MpMaxP",
                                            "AttackP",
                                            "ShopPriceP",
                                            "HpRecoverP",
                                            "MpRecoverP",
                                            "SkillCostReducePer",
                                            "Defence",
                                            "Shield",
                                            "Level",
                                            "Breakthrough",
                                            "CoupleId",
                                            "CoupleSkill",
                                            "CoupleName",
                                            "CoupleRace",
                                            "CoupleBlessId",
                                            "Head",
                                            "Clothing",
                                            "Weapons",
                                            "Back",
                                            "EquipPartRank",
                                            "EquipPartRandom",
                                            "ListSkill",
                                            "BlessList",
                                            "ActiveBlessList",
                                            "GeneList",
                                            "ActiveGeneList",
                                            "ListSkillOrBless"};
    std::vector<std::string> names;
    // The order survives only because RecordJson::Json keeps members as they were inserted; a
    // plain nlohmann::json would sort them by name.
    const RecordJson::Json json = RecordJson::ToJson(FullRole());
    for (const auto& [name, value] : json.items()) names.push_back(name);
    EXPECT_EQ(names, expected);

    const std::string text = json.dump();
    // The searched text has no spaces, as dump() without an indent writes none, and it ends in a
    // comma because a second skill follows.
    EXPECT_NE(text.find(R"("ListSkill":[{"SkillId":10000,"Quality":0,"Level":3},)"),
              std::string::npos);
    EXPECT_NE(text.find(R"("GeneList":[{"Id":"g1","Level":2,"AdvancedLevel":1,"Ad":3},)"),
              std::string::npos);
    // Floats have to be written in their short form. 1.05f widened to a double is about
    // 1.04999995, and printing that would fail here.
    EXPECT_NE(text.find(R"("EquipPartRandom":[0.9,1.0,1.05,1.1])"), std::string::npos);
}

TEST_F(RoleJsonTest, AFullRoleAndAGenealogyRecordRoundTripThroughTheSnapshot) {
    auto hero = std::make_shared<Role>(FullRole());
    // The runtime lists are not saved.
    hero->SetRuntimeActiveBlessList({"b1"});
    auto record = std::make_shared<Server::Genealogy>();
    record->Id = 1;
    // A separate object from the hero, so the nested role is saved and loaded independently of it.
    record->Role = std::make_shared<Role>(FullRole());
    record->CoupleAttributesId = 3;
    record->IsClearance = true;
    record->RankLevel = 41;
    DataMgr::SetValue<Role>(1, hero);
    // Both records use id 1; the store keeps them apart by type.
    DataMgr::SetValue<Server::Genealogy>(1, record);

    const std::string snapshot = DataMgr::SerializeToJson().value();
    // Emptying the store first means that what is found afterwards can only have come from the
    // snapshot text.
    DataMgr::ResetForTests();
    DataMgr::DeserializeFromJson(snapshot);

    auto loaded = DataMgr::Get<Role>(1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->GetRuntimeActiveBlessList().empty());
    // Compared with a fresh FullRole and not with hero, which also carries the runtime list that
    // is not saved.
    EXPECT_EQ(*loaded, FullRole());
    auto loadedRecord = DataMgr::Get<Server::Genealogy>(1);
    ASSERT_NE(loadedRecord, nullptr);
    // The loaded record holds its own Role object, so equality here has to compare the nested
    // roles by content and not by pointer.
    EXPECT_EQ(*loadedRecord, *record);
    // An element's value is itself JSON stored as a string, hence the escaped quotes. A single
    // level of escaping shows that the nested role is a plain object within it and not a second
    // string.
    EXPECT_NE(snapshot.find(R"(\"Id\":1,\"Role\":{\"Name\":)"), std::string::npos);
}

TEST_F(RoleJsonTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // An unknown member is skipped whatever it holds, here an array.
    const Role role = ReadRole(R"({"Name":"A","Level":3,"Unknown":[1,2]})");
    Role expected;
    expected.Name = "A";
    expected.Level = 3;
    EXPECT_EQ(role, expected);
    // These two defaults are 1, so a reader that cleared missing numbers to 0 would be caught.
    EXPECT_EQ(role.RaceId, 1);
    EXPECT_EQ(role.seniority, 1);

    // Null texts, lists and nested roles read as empty.
    const Role empty = ReadRole(R"({"Name":null,"ListSkill":null,"EquipPartRank":null})");
    // A null must neither throw nor leave anything behind: the role equals one that was never read
    // into.
    EXPECT_EQ(empty, Role());
    Server::Genealogy record;
    RecordJson::FromJson(nlohmann::json::parse(R"({"Id":2,"Role":null})"), record);
    EXPECT_EQ(record.Id, 2);
    // A null nested role leaves the pointer empty instead of creating a default Role.
    EXPECT_EQ(record.Role, nullptr);
}

TEST_F(RoleJsonTest, TheTwoArraysKeepFourEntries) {
    // The array has a fixed size of four, so the surplus 5 and 6 are dropped without an error.
    EXPECT_EQ(ReadRole(R"({"EquipPartRank":[1,2,3,4,5,6]})").EquipPartRank,
              (std::array<std::int32_t, 4>{1, 2, 3, 4}));
    // A short array fills from the front and the rest reads as 0: [7] becomes 7, 0, 0, 0.
    EXPECT_EQ(ReadRole(R"({"EquipPartRank":[7]})").EquipPartRank,
              (std::array<std::int32_t, 4>{7, 0, 0, 0}));
    EXPECT_EQ(ReadRole(R"({"EquipPartRandom":[]})").EquipPartRandom,
              (std::array<float, 4>{0.0f, 0.0f, 0.0f, 0.0f}));
}

TEST_F(RoleJsonTest, AMemberOfTheWrongKindMakesTheRecordUnreadable) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The message starts with the path to the faulty member, using zero-based indices: a bad Level
    // in the second skill is ListSkill[1].Level. Integers are checked strictly, so 1.5 is refused,
    // and so is 30000000000, which exceeds the 32-bit maximum of 2147483647. When the outermost
    // value is wrong there is no member to name, and the path reads "the record".
    const Case cases[] = {
        {R"({"Hp":"high"})", "Hp: expected a number, found string"},
        {R"({"Name":5})", "Name: expected a string, found number"},
        {R"({"IsMan":1})", "IsMan: expected true or false, found number"},
        {R"({"Level":1.5})", "Level: expected a 32-bit integer, found number"},
        {R"({"SkinId":30000000000})", "SkinId: expected a 32-bit integer, found number"},
        {R"({"ListSkill":{}})", "ListSkill: expected an array, found object"},
        {R"({"ListSkill":[{"SkillId":1},{"Level":"x"}]})",
         "ListSkill[1].Level: expected a 32-bit integer, found string"},
        {R"({"GeneList":[7]})", "GeneList[0]: expected an object, found number"},
        {R"({"EquipPartRandom":[0.5,"x"]})", "EquipPartRandom[1]: expected a number, found string"},
        {R"([1])", "the record: expected an object, found array"},
    };
    for (const Case& c : cases) {
        // A try block is used because the message is compared as well as the type. Any other
        // exception type escapes the catch and fails the test.
        try {
            ReadRole(c.json);
            // Reached only when the read did not throw.
            ADD_FAILURE() << c.json << " was read";
        } catch (const Server::RecordJsonError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.json;
        }
    }

    // Inside a snapshot the element is skipped with the error line, and the next one is read.
    Log::Capture log;
    // Element 1 has a text where a skill level belongs, deep inside its role; element 2 is valid
    // and stands after it, so it is read only if loading goes on past the failure.
    DataMgr::DeserializeFromJson(
        R"([{"TypeName":"Server.Genealogy","Elements":[)"
        R"({"id":1,"value":"{\"Id\":1,\"Role\":{\"ListSkill\":[{\"Level\":\"x\"}]}}"},)"
        R"({"id":2,"value":"{\"Id\":2}"}]}])");
    // The path now begins with Role because reading started at the Genealogy record. The id and
    // type in the second part tell which element was lost.
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Role.ListSkill[0].Level: expected a 32-bit integer, found string \n "
                             "DeserializeObjectError: id=1  type=Genealogy value=\"{"));
    // The rejected record must not be stored half filled.
    EXPECT_FALSE(DataMgr::IsFindItem<Server::Genealogy>(1));
    ASSERT_NE(DataMgr::Get<Server::Genealogy>(2), nullptr);
    // The hero made by the defaults counts the one readable record.
    EXPECT_EQ(DataMgr::Get<Role>(1)->seniority, 2);
}

}  // namespace
