// The stats rules of the content check, one broken fixture per rule against a small sound one.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/PlatformReset.h"
#include "run/StatsContentCheck.h"

namespace {

using nlohmann::json;
using Row = StatsContentCheck::SkillRow;

// The order counts here: Sound() turns the 42 names into stats 0 to 41 of its definitions, and the
// broken cases reach them by index. Index 0 is "Attack", 2 is "Hp" and 41 is "EchoAttackRate", so
// a name inserted or moved in the middle makes those cases break a different stat.
const char* const kCodeStats[] = {
    "Attack",
    "HpMax",
    "Hp",
    "HpRecover",
    "Mp",
    "MpRecover",
    "MpMax",
    "HpDrain",
    "ReduceRate",
    "Crit",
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
    "Level",
    "Breakthrough",
    "seniority",
    "Defence",
    "Shield",
    "MpMaxReal",
    "DefenceReal",
    "AttackSpeedReal",
    "EchoAttackRate",
};

struct Fixture {
    json definitions;
    std::vector<Row> skills;
};

// Builds a new fixture by value on every call, so a case may damage its copy freely. A skill
// effect and its stats effect are tied by name, the skill id plus the effect's index: "attack_up"
// is the fourth effect of "sk_a", hence "sk_a_3".
Fixture Sound() {
    Fixture f;
    json stats = json::array();
    for (const char* name : kCodeStats)
        stats.push_back({{"name", name}});
    // Appended after the 42 names, so it is stat 42 and the case that breaks a formula finds it
    // with back(). The next line makes it the upper bound of Hp, so a bound that names another
    // stat is covered as well.
    stats.push_back({{"name", "HpMaxReal"}, {"formula", "floor(HpMax+HpMaxP*HpMax)"}});
    stats[2]["max"] = "HpMaxReal";
    f.definitions["stats"] = stats;
    // Cases address these by position too: 0 is the normal hit, 1 is "sk_a_0" and 2 is "sk_a_3".
    // Effects 1 and 2 of "sk_a" have no entry because the unit carries out their kinds itself.
    f.definitions["effects"] = json::array({
        {{"name", "NormalAttack"},
         {"changes", json::array({{{"op", "damage"},
                                   {"stat", "Hp"},
                                   {"value", "Attack"},
                                   {"defence", "target:DefenceReal"},
                                   {"absorb", "Shield"}}})}},
        {{"name", "sk_a_0"},
         {"changes", json::array({{{"op", "add"}, {"stat", "Hp"}, {"value", "-Attack"}}})}},
        {{"name", "sk_a_3"},
         {"changes", json::array({{{"op", "lasting"}, {"stat", "AttackP"}, {"value", "5"}}})}},
    });
    // The conditions also hold forms the check has to accept: an empty text, and the names
    // "passive_sk_a" and "sk_a_level", which are absent from the stats list and still must not be
    // reported as undefined.
    f.skills.push_back(
        Row{"sk_a",
            {"owner.Hp/owner.HpMax<0.3", "", "owner.passive_sk_a>0&&owner.sk_a_level>1"},
            {{"damage", "owner.Attack"},
             {"add,Gold", "owner.Lucky*2"},
             {"trigger_normalattack", "1"},
             {"attack_up", "0.05"}}});
    // Both kinds belong to the unit, so this skill needs no stats effect.
    f.skills.push_back(Row{"sk_b", {"1"}, {{"new_card", "card_x"}, {"add,Pulse", "1"}}});
    return f;
}

// The text, when given, replaces the dumped definitions. That is the way to pass input a json
// value cannot hold, such as a document cut off in the middle.
std::vector<std::string> Issues(const Fixture& f, const std::string* text = nullptr) {
    std::vector<std::string> lines;
    for (const ContentIssue& issue :
         StatsContentCheck::Check(text != nullptr ? *text : f.definitions.dump(), f.skills))
        lines.push_back(issue.Text());
    return lines;
}

class StatsContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetPlatformForTests(); }
    void TearDown() override { platform::ResetPlatformForTests(); }
};

// The other cases lean on this one: if the sound fixture had an issue of its own, a broken case
// could match that line instead of the one its damage causes.
TEST_F(StatsContentCheckTest, TheSoundFixturePasses) {
    EXPECT_EQ(Issues(Sound()), std::vector<std::string>{});
}

TEST_F(StatsContentCheckTest, EachRuleCatchesItsBrokenFixture) {
    // The expected text is a fragment of an issue line, not the whole line.
    struct Case {
        const char* name;
        std::function<void(Fixture&)> breakIt;
        const char* expected;
    };
    // The json& return type is needed: without it the lambda would return a copy, and the damage
    // done by a case would be lost.
    auto stats = [](Fixture& f) -> json& { return f.definitions["stats"]; };
    auto effects = [](Fixture& f) -> json& { return f.definitions["effects"]; };
    const Case cases[] = {
        {"a stat without a name",
         [&](Fixture& f) {
             // The sound list ends at index 42, so the nameless stat becomes number 43, the number
             // in the expected line.
             stats(f).push_back({{"value", 1}});
         },
         "Stats/Figure: stat 43: \"name\" is missing"},
        {"a stat of the wrong kind", [&](Fixture& f) { stats(f)[0]["value"] = "ten"; },
         "Stats/Figure: stat 0 (\"Attack\"): \"value\" is not a number"},
        {"a stat defined twice",
         [&](Fixture& f) {
             // Added at the end, so the first "Attack" and the indexes of the other stats stay as
             // they were.
             stats(f).push_back({{"name", "Attack"}});
         },
         "the stat \"Attack\" is defined twice"},
        {"an effect with an unknown op",
         [&](Fixture& f) { effects(f)[1]["changes"][0]["op"] = "explode"; },
         "effect 1 (\"sk_a_0\") change 0: unknown op \"explode\""},
        {"an effect without changes", [&](Fixture& f) { effects(f)[1].erase("changes"); },
         "\"changes\" is not a list of changes"},
        {"a bound that does not parse", [&](Fixture& f) { stats(f)[2]["max"] = "HpMaxReal("; },
         "stat 2 (\"Hp\"): \"max\" \"HpMaxReal(\" does not parse"},
        {"an effect value that does not parse",
         [&](Fixture& f) { effects(f)[0]["changes"][0]["value"] = "Attack**2"; },
         "effect 0 (\"NormalAttack\") change 0: \"value\" \"Attack**2\" does not parse"},
        {"a condition that does not parse",
         [&](Fixture& f) { f.skills[0].conditions[0] = "owner.Hp <"; },
         "TbSkill row 0 (id \"sk_a\"): the condition \"owner.Hp <\" does not parse"},
        {"an amount that does not parse", [&](Fixture& f) { f.skills[1].effects[1].value = "1+"; },
         "TbSkill row 1 (id \"sk_b\"): the amount of \"add,Pulse\" \"1+\" does not parse"},
        {"an effect reading an undefined stat",
         [&](Fixture& f) { effects(f)[1]["changes"][0]["value"] = "Mana*2"; },
         "the stat \"Mana\" read by effect \"sk_a_0\" is not defined"},
        {"an effect changing an undefined stat",
         [&](Fixture& f) { effects(f)[2]["changes"][0]["stat"] = "Fury"; },
         "the stat \"Fury\" read by effect \"sk_a_3\" is not defined"},
        {"a formula reading an undefined stat",
         [&](Fixture& f) { stats(f).back()["formula"] = "HpMax*HpBonus"; },
         "the stat \"HpBonus\" read by stat \"HpMaxReal\" is not defined"},
        {"a condition reading an undefined stat",
         [&](Fixture& f) { f.skills[0].conditions[0] = "target.Rage>1"; },
         "the stat \"Rage\" read by TbSkill row 0 (id \"sk_a\") is not defined"},
        {"a stat the code reads is missing", [&](Fixture& f) { stats(f).erase(41); },
         "the stat \"EchoAttackRate\" read by the game's code is not defined"},
        {"a skill effect without its stats effect",
         [&](Fixture& f) {
             // "sk_b" already has effects 0 and 1, so this one gets index 2 and calls for a stats
             // effect named "sk_b_2".
             f.skills[1].effects.push_back({"heal", "10"});
         },
         "TbSkill row 1 (id \"sk_b\"): effect 2 (\"heal\") has no stats effect \"sk_b_2\""},
        {"a stats effect naming no skill effect",
         [&](Fixture& f) { effects(f)[2]["name"] = "sk_c_0"; },
         "Stats/Figure effect \"sk_c_0\": names no TbSkill effect that the stats carry out"},
        {"a stats effect naming the unit's own kind",
         [&](Fixture& f) { effects(f)[2]["name"] = "sk_a_2"; },
         "Stats/Figure effect \"sk_a_2\": names no TbSkill effect"},
        {"no normal hit", [&](Fixture& f) { effects(f)[0]["name"] = "Hit"; },
         "the effect \"NormalAttack\" is not defined"},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case keeps one case's damage out of the next.
        Fixture f = Sound();
        c.breakIt(f);
        const std::vector<std::string> issues = Issues(f);
        bool found = false;
        std::string all;
        for (const std::string& line : issues) {
            // One matching line is enough, since a single change can break more than one rule:
            // renaming "sk_a_3" to "sk_c_0" also leaves effect 3 of "sk_a" without its stats
            // effect.
            found = found || line.find(c.expected) != std::string::npos;
            all += line + "\n";
        }
        EXPECT_TRUE(found) << c.name << "\nexpected: " << c.expected << "\ngot:\n" << all;
    }
}

// The whole list is compared, so unreadable definitions must end the check with that one line and
// not add a missing stat or effect for everything the skills and the code refer to.
TEST_F(StatsContentCheckTest, DefinitionsThatAreNotJsonAreOneIssue) {
    const std::string text = "{\"stats\": [";
    EXPECT_EQ(Issues(Sound(), &text),
              std::vector<std::string>{"Stats/Figure: the definitions are not a JSON object"});
}

TEST_F(StatsContentCheckTest, TheUnitsRewriteAndKinds) {
    // The owner's prefix is dropped and the target's dot becomes a colon, the form in which the
    // stats effects name a target's stat, as in "target:DefenceReal".
    EXPECT_EQ(StatsContentCheck::ToStatsText("owner.Hp/owner.HpMax<target.Hp"),
              "Hp/HpMax<target:Hp");
    EXPECT_TRUE(StatsContentCheck::IsUnitKind("trigger_normalattack"));
    EXPECT_TRUE(StatsContentCheck::IsUnitKind("new_packagecard"));
    EXPECT_TRUE(StatsContentCheck::IsUnitKind("add,CardDeck"));
    // For "add" the kind alone does not decide, the name after the comma does: "CardDeck" is the
    // unit's, "Hp" goes through the stats.
    EXPECT_FALSE(StatsContentCheck::IsUnitKind("add,Hp"));
    EXPECT_FALSE(StatsContentCheck::IsUnitKind("damage"));
}

}  // namespace
