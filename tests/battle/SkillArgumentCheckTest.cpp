// The content check of skill arguments: a row without its asset, an asset that can read more
// arguments than its row holds, reads whose place depends on play, later reads whose place is not
// fixed, named buffs without an asset, and an inline buff configuration that does not read.
#include <cctype>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BehaviourAssetCheck.h"
#include "battle/BehaviourAssets.h"
#include "battle/SkillArgumentCheck.h"

namespace {

// Starts each test with an asset folder that holds the buffs 12001 to 12008 except 12006. That gap
// is deliberate: the cases with the state Weak expect an issue that names 12006.
class SkillArgumentCheckTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        UseAssetFolder();
        for (int id = 12001; id <= 12008; ++id) {
            if (id != 12006)
                WriteAsset("Buffs/" + std::to_string(id) + ".json", "{}");
        }
    }

    // The rules the asset breaks against a row of that many arguments.
    static std::vector<std::string> Check(const std::string& asset, int32_t argumentCount) {
        // Parsing comes before checking. An asset that doesn't parse fails the test and comes back
        // as its fault text, so the comparison also shows what was wrong with it.
        BehaviourAssets::Parsed<SkillConfigLogic> parsed =
            BehaviourAssets::ParseSkill(asset, "Skill/7.json");
        // An ASSERT can't be used here, because it returns without a value and this function has
        // to return a list. Hence the expectation followed by an early return.
        EXPECT_TRUE(parsed.asset) << parsed.fault;
        if (!parsed.asset)
            return {parsed.fault};
        std::vector<std::string> lines;
        // The id 7 matches the name Skill/7.json given to the parser, and the expected texts start
        // with that name.
        for (const ContentIssue& issue :
             SkillArgumentCheck::Check(7, *parsed.asset, argumentCount)) {
            lines.push_back(issue.Text());
        }
        return lines;
    }
};

// One row of the rule table. The effects text holds the members of the JSON object without the
// outer braces, which the test adds. The issues are compared as a whole list, so their order
// counts and an empty list means that the asset passes.
struct Case {
    const char* what;
    const char* effects;
    int32_t argumentCount;
    std::vector<std::string> issues;
};

// GoogleTest finds this overload by its argument type and prints the case's short description in
// place of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class SkillArgumentRules : public SkillArgumentCheckTest,
                           public ::testing::WithParamInterface<Case> {};

TEST_P(SkillArgumentRules, AreReportedWithTheSkill) {
    const Case& c = GetParam();
    EXPECT_EQ(Check(std::string("{") + c.effects + "}", c.argumentCount), c.issues);
}

// Begins the expected issues of the table. It is a plain character pointer, so a case wraps it in
// std::string before joining text to it with +.
constexpr const char* kShift = "Skill/7.json: ";

// A damage effect and a vertigo effect read one argument each, so a row of 2 fits and a row of 1
// is reported. An effect that may or may not read leaves the place of the next read open: a chance
// of 5000 does this, while 10000 and 0 are settled beforehand and don't. The cases about such
// places hold enough arguments for the longest path, so the count rule stays silent and the
// expected issue stands alone. The buff cases use Weak, whose asset SetUp leaves out, or the id
// 777, which was never written.
INSTANTIATE_TEST_SUITE_P(
    SkillArgumentCheckTest, SkillArgumentRules,
    ::testing::Values(
        // The longest path, hooks included.
        Case{"fits",
             R"("effects": [{"kind": "Skill.DamageEffect"}, {"kind": "Skill.VertigoEffect"}])",
             2,
             {}},
        Case{"too many",
             R"("effects": [{"kind": "Skill.DamageEffect"},
                {"kind": "Skill.VertigoEffect"}])",
             1,
             {std::string(kShift) + "can read 2 arguments, its CfgSkill row holds 1"}},
        Case{"the damage hook",
             R"("effects": [{"kind": "Skill.DamageEffect"}],
                "damager": {"kind": "Hook.HpPerDamage"})",
             1,
             {std::string(kShift) + "can read 2 arguments, its CfgSkill row holds 1"}},
        Case{"the use hook",
             R"("effects": [{"kind": "Skill.DamageEffect"}],
                "onUsed": {"kind": "Hook.AbnormalStateReBloodSkillUsed", "stateType": "Toxin"})",
             1,
             {std::string(kShift) + "can read 2 arguments, its CfgSkill row holds 1"}},
        Case{"a freeze's heal at the end",
             R"("effects": [
                {"kind": "Skill.DamageEffect", "isFrozen": true, "isKillReDmg": true}])",
             3,
             {}},
        Case{"a sure or an impossible chance",
             R"("effects": [
                {"kind": "Skill.AddBuffEffect", "per": 10000, "stateType": "Burn",
                 "overlapStrategy": 2},
                {"kind": "Skill.AddBuffEffect", "per": 0, "stateType": "Burn",
                 "overlapStrategy": 2},
                {"kind": "Skill.DamageEffect"}])",
             2,
             {}},
        // Reads after a read that depends on play.
        Case{"after a chance",
             R"("effects": [
                {"kind": "Skill.AddBuffEffect", "per": 5000, "stateType": "Burn",
                 "overlapStrategy": 2},
                {"kind": "Skill.DamageEffect"}])",
             2,
             {std::string(kShift) + "effects[1] reads an argument whose place depends on play "
                                    "(effects[0] may read or not)"}},
        Case{"after a freeze",
             R"("effects": [{"kind": "Skill.DamageEffect", "isFrozen": true},
                {"kind": "Skill.VertigoEffect"}])",
             4,
             {std::string(kShift) + "effects[1] reads an argument whose place depends on play "
                                    "(effects[0] may read or not)"}},
        Case{"after a kill blast",
             R"("effects": [{"kind": "Skill.DamageEffect", "isKillReDmg": true},
                {"kind": "Skill.VertigoEffect"}])",
             3,
             {std::string(kShift) + "effects[1] reads an argument whose place depends on play "
                                    "(effects[0] may read or not)"}},
        Case{"after a shield",
             R"("effects": [{"kind": "Skill.ShieldEffect"},
                {"kind": "Skill.VertigoEffect"}])",
             3,
             {std::string(kShift) + "effects[1] reads an argument whose place depends on play "
                                    "(effects[0] may read or not)"}},
        Case{"inside the effect, after its damage hook",
             R"("effects": [
                {"kind": "Skill.DamageEffect", "isFrozen": true}],
                "damager": {"kind": "Hook.AbnormalStateDamage", "stateType": "Toxin"})",
             4,
             {std::string(kShift) + "effects[0] reads an argument whose place depends on play "
                                    "(effects[0] (its damage hook) may read or not)"}},
        Case{"the use hook after the last target's effects",
             R"("effects": [
                {"kind": "Skill.ShieldEffect"}],
                "onUsed": {"kind": "Hook.AbnormalStateReBloodSkillUsed", "stateType": "Toxin"})",
             3,
             {std::string(kShift) + "onUsed reads an argument whose place depends on play "
                                    "(effects[0] may read or not)"}},
        // Later reads.
        Case{"a blast after its own shield",
             R"("effects": [
                {"kind": "Skill.ShieldEffect", "isDestroyDamage": true}])",
             3,
             {}},
        Case{"a later read after a chance",
             R"("effects": [
                {"kind": "Skill.AddBuffEffect", "per": 5000, "stateType": "Burn",
                 "overlapStrategy": 2},
                {"kind": "Skill.AttackFrozenEffect"}])",
             2,
             {std::string(kShift) + "effects[1] reads an argument later whose place depends on "
                                    "play (effects[0])"}},
        Case{"a later read before a play-dependent one",
             R"("effects": [
                {"kind": "Skill.AttackFrozenEffect"},
                {"kind": "Skill.DamageEffect", "isKillReDmg": true}])",
             3,
             {std::string(kShift) + "effects[0] reads an argument later whose place depends on "
                                    "play (effects[1])"}},
        // Named buffs.
        Case{"a state without its asset",
             R"("effects": [
                {"kind": "Skill.AbnormalStateEffect", "type": "Weak", "time": 5},
                {"kind": "Skill.AddBuffLayer", "stateType": "Weak"}])",
             0,
             {std::string(kShift) + "effects[0] names the buff 12006, which has no asset",
              std::string(kShift) + "effects[1] names the buff 12006, which has no asset"}},
        Case{"a poison without its asset",
             R"("effects": [{"kind": "Skill.ShieldEffect",
                "isToxin": true, "toxinBuffId": 777}])",
             2,
             {std::string(kShift) + "effects[0] names the buff 777, which has no asset"}},
        Case{"a poison id that is not used",
             R"("effects": [{"kind": "Skill.ShieldEffect",
                "toxinBuffId": 777}])",
             2,
             {}},
        Case{"a hook's state",
             R"("effects": [{"kind": "Skill.DamageEffect"}],
                "damager": {"kind": "Hook.AbnormalStateDamage", "stateType": "Weak"})",
             2,
             {std::string(kShift) + "damager names the buff 12006, which has no asset"}}),
    [](const ::testing::TestParamInfo<Case>& param) {
        // "after a chance" -> "AfterAChance"
        std::string name;
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique within the suite. Other characters are dropped and the next letter is raised, so
        // "a freeze's heal at the end" becomes "AFreezeSHealAtTheEnd". Two descriptions that
        // differ only in punctuation would clash.
        bool upper = true;
        for (const char* c = param.param.what; *c != '\0'; ++c) {
            // The cast to unsigned char matters because isalnum and toupper are undefined for
            // negative values, which a plain char can hold.
            if (std::isalnum(static_cast<unsigned char>(*c)) == 0) {
                upper = true;
                continue;
            }
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        }
        return name;
    });

// Runs the whole content check on three rows that fail in different ways. Row 1 holds one argument
// while its asset reads two, row 2 has no asset, and row 3 has an asset whose inline buff
// configuration gives text where a number belongs.
TEST_F(SkillArgumentCheckTest, TheContentCheckRunsTheRulesOnEveryAssetAndEveryRow) {
    WriteAsset("TextAsset/Config/CfgSkill.txt",
               "1={\"id\": 1, \"args\": [50]}\n2={\"id\": 2}\n3={\"id\": 3, \"args\": [1]}\n");
    WriteAsset("Skill/1.json", R"({"effects": [{"kind": "Skill.DamageEffect"},
        {"kind": "Skill.VertigoEffect"}]})");
    WriteAsset("Skill/3.json", R"({"effects": [{"kind": "Skill.AddCustomBuff",
        "config": {"triggerTiming": "Attack", "effects": [], "duration": "long"}}]})");
    // Fills the gap SetUp left, so the buffs 12001 to 12008 are complete. The expected lines hold
    // no issue about a buff.
    WriteAsset("Buffs/12006.json", "{}");

    std::vector<std::string> lines;
    for (const ContentIssue& issue : BehaviourAssetCheck::Run())
        lines.push_back(issue.Text());
    // The order is part of the check: the asset that doesn't parse comes first, then the argument
    // count, then the rows without a readable asset. Skill 3 appears twice, once for the fault in
    // its file and once because its row is left without a usable asset.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"(Skill/3.json effects[0].config: field "duration" must be a number)",
                         "Skill/1.json: can read 2 arguments, its CfgSkill row holds 1",
                         "CfgSkill id 2: the skill has no readable asset Skill/2",
                         "CfgSkill id 3: the skill has no readable asset Skill/3",
                     }));
}

// A configuration written inside a skill is held to strict rules. An effect kind that is valid in
// a skill is refused where a buff effect is needed, and the fault gives the full path down to the
// inner effect, so the place can be found in a nested asset.
TEST_F(SkillArgumentCheckTest, AnInlineBuffConfigurationReadsAsABuffAssetDoes) {
    BehaviourAssets::Parsed<SkillConfigLogic> parsed = BehaviourAssets::ParseSkill(
        R"({"effects": [{"kind": "Skill.AddCustomBuff", "config": {"removeTiming": "RoundEnd",
            "effects": [{"kind": "Skill.DamageEffect"}]}}]})",
        "Skill/7.json");
    EXPECT_EQ(parsed.fault,
              "Skill/7.json effects[0].config.effects[0] (Skill.DamageEffect): the kind is not a "
              "buff effect");
    // An effect is an object with a kind, but the configuration isn't one, so a "kind" at this
    // level is refused as an unknown field instead of being ignored.
    parsed = BehaviourAssets::ParseSkill(
        R"({"effects": [{"kind": "Skill.AddCustomBuff", "config": {"kind": "Buff.X"}}]})",
        "Skill/7.json");
    EXPECT_EQ(parsed.fault, R"(Skill/7.json effects[0].config: unknown field "kind")");
}

}  // namespace
