// The race rule table: each race's skill resistance, 11001's rally, 11004's reflection and
// 11005's immunity to abnormal states.
#include <gtest/gtest.h>

#include "RuleFixture.h"
#include "battle/SkillData.h"

using Battle::PropertyId;

namespace {

// Gives the race tests one skill per colour, where the colour is the skill's quality, and a way to
// cast one and read what it did to a single unit.
class RaceRuleTest : public RuleTest {
protected:
    // Skill 1000 + colour: a hit of 100 % of the user's ATTACK on the first enemy.
    void WriteColouredSkills() {
        // The rows of the five skills are gathered here and written in one go after the loop.
        std::vector<Row> rows;
        for (int colour = 0; colour <= 4; ++colour) {
            WriteSkill({.id = 1000 + colour, .quality = colour, .args = {100}},
                       R"({"targetFilter": "Single", "effects": [{"kind": "Skill.DamageEffect"}]})",
                       rows);
        }
        WriteRows(rows);
    }
    // The damage the monster took from the hero's skill of that colour.
    int32_t SkillHit(FakeUnit& hero, FakeUnit& monster, int colour) {
        // Earlier reports are dropped so that the first hit found belongs to this cast. A cast
        // that doesn't reach the monster gives -1, which can't be mistaken for a hit that did 0
        // damage.
        view.damages.clear();
        std::shared_ptr<SkillData> skill = SkillData::CreateSkill(1000 + colour, 0, &hero);
        battle.UseSkill(&hero, skill);
        const std::vector<int32_t> hits = DamagesTo(monster);
        return hits.empty() ? -1 : hits.front();
    }
};

}  // namespace

TEST_F(RaceRuleTest, ARaceResistsSkillsOfItsOwnColourByThirtyPerCent) {
    WriteColouredSkills();
    FakeUnit& hero = Unit(CampType::Player, "hero");
    hero.SetProperty(PropertyId::ATTACK, 100.0f);
    // A million HP lets the monster live through the whole series of casts.
    FakeUnit& monster = Unit(CampType::Enemy, "monster", 1.0e6f);
    battle.StartRound();
    // Measured before a race rule is added: 100 % of an ATTACK of 100 is 100, the value that the
    // reduced hits are compared with.
    const int32_t plain = SkillHit(hero, monster, 0);
    ASSERT_EQ(plain, 100);

    struct Case {
        int32_t race;
        int colour;
        int32_t damage;
    };
    // Each race is paired with its own colour, where 30 % off 100 leaves 70. The rows with another
    // colour expect the full 100, so a resistance that ignored the colour would fail.
    const Case cases[] = {
        {11001, 0, 70}, {11001, 1, 100}, {11002, 1, 70}, {11002, 0, 100},
        {11003, 2, 70}, {11004, 3, 70},  {11005, 4, 70}, {11005, 3, 100},
    };
    for (const Case& c : cases) {
        const auto rules = battle.AddPassiveSkillTriggers(&monster, c.race);
        ASSERT_FALSE(rules.empty()) << c.race;
        EXPECT_EQ(SkillHit(hero, monster, c.colour), c.damage)
            << "race " << c.race << ", colour " << c.colour;
        // Without this the resistances would pile up on the one monster, and a later row that
        // expects 100 could meet an earlier race's rule.
        battle.RemoveTriggers(rules);
    }
    // Neither an id that isn't in the table nor 0 adds a rule: the result is empty.
    EXPECT_TRUE(battle.AddPassiveSkillTriggers(&monster, 12345).empty());
    EXPECT_TRUE(battle.AddPassiveSkillTriggers(&monster, 0).empty());
}

TEST_F(RaceRuleTest, TheResistanceLeavesAnImmunitySomethingElseGranted) {
    WriteColouredSkills();
    FakeUnit& hero = Unit(CampType::Player, "hero");
    hero.SetProperty(PropertyId::ATTACK, 100.0f);
    FakeUnit& monster = Unit(CampType::Enemy, "monster", 1.0e6f);
    // 126 makes the first record of the round immune at CalcDamage, before the resistance runs.
    static const std::vector<TriggerLogic> immune = [] {
        TriggerLogic logic;
        logic.triggerTiming = EventType::CalcDamage;
        logic.reduction = TriggerLogic::DmgReduction{DamageSource::Skill, 0, -1, true};
        return std::vector<TriggerLogic>{logic};
    }();
    battle.AddTriggers(&monster, immune);
    battle.AddPassiveSkillTriggers(&monster, 11001);
    battle.StartRound();
    view.damages.clear();
    // Colour 0 is the one race 11001 resists, so both rules apply to this hit. The resistance
    // alone would give 70. The record has to stay immune with a damage of 0.
    battle.UseSkill(&hero, SkillData::CreateSkill(1000, 0, &hero));
    ASSERT_EQ(view.damages.size(), 1u);
    EXPECT_TRUE(view.damages[0].isImmune);
    EXPECT_EQ(view.damages[0].Damage, 0);
}

// Both monsters carry the rule and each rule raises both of them, so a round start multiplies
// ATTACK by 1.1 twice: 100 becomes 110 and then 121. The end of the round takes nothing back, and
// the next start turns 121 into 146.41. SUCK_BLOOD grows by a much smaller factor, 1.001 per rule.
TEST_F(RaceRuleTest, Race11001OnTwoMonstersRalliesTheWholeCampAtEveryRoundStart) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& a = Unit(CampType::Enemy, "A");
    FakeUnit& b = Unit(CampType::Enemy, "B");
    for (FakeUnit* unit : {&hero, &a, &b}) {
        unit->SetProperty(PropertyId::ATTACK, 100.0f);
        unit->SetProperty(PropertyId::ATTACK_SPEED, 1.0f);
        unit->SetProperty(PropertyId::SUCK_BLOOD, 10.0f);
    }
    battle.AddPassiveSkillTriggers(&a, 11001);
    battle.AddPassiveSkillTriggers(&b, 11001);
    battle.StartRound();
    for (FakeUnit* unit : {&a, &b}) {
        EXPECT_FLOAT_EQ(unit->GetProperty(PropertyId::ATTACK), 121.0f) << unit->Name();
        EXPECT_FLOAT_EQ(unit->GetProperty(PropertyId::ATTACK_SPEED), 1.21f) << unit->Name();
        EXPECT_NEAR(unit->GetProperty(PropertyId::SUCK_BLOOD), 10.0f * 1.001f * 1.001f, 1e-4f);
    }
    battle.EndRound();
    battle.StartRound();
    EXPECT_NEAR(a.GetProperty(PropertyId::ATTACK), 146.41f, 1e-3f) << "on the grown values";
    EXPECT_NEAR(b.GetProperty(PropertyId::ATTACK), 146.41f, 1e-3f);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 100.0f) << "the other camp";
    // The changes held for A add up over both rounds: 21 from the first and 25.41 from the second
    // make 46.41.
    const auto held = battle.GetTriggerChanges(&a);
    EXPECT_NEAR(held.at(PropertyId::ATTACK), 46.41f, 1e-3f);
}

// A fifth of 50 is 10, and it goes back to the hero. The hero reflects as well, so if a reflected
// damage could be reflected, the monster would get a second record and the exact lists below would
// not match.
TEST_F(RaceRuleTest, Race11004ReflectsAFifthOnceAndNeverAReflectedDamage) {
    FakeUnit& hero = Unit(CampType::Player, "hero", 1.0e6f);
    FakeUnit& monster = Unit(CampType::Enemy, "monster", 1.0e6f);
    battle.AddPassiveSkillTriggers(&monster, 11004);
    battle.AddPassiveSkillTriggers(&hero, 11004);  // facing reflectors
    battle.StartRound();
    battle.Damage(&hero, &monster, 50, DamageSource::Attack);
    EXPECT_EQ(DamagesTo(monster), std::vector<int32_t>{50});
    ASSERT_EQ(DamagesTo(hero), std::vector<int32_t>{10});
    // The reflection is reported after the hit that caused it, so it is the last record. Its
    // source is Skill although the hit was an Attack.
    EXPECT_TRUE(view.damages.back().isReflection);
    EXPECT_EQ(view.damages.back().Source, DamageSource::Skill);
}

TEST_F(RaceRuleTest, Race11005MakesItsUnitImmuneToAbnormalStates) {
    FakeUnit& monster = Unit(CampType::Enemy, "monster");
    EXPECT_FALSE(monster.IsFreeAbnormal());
    battle.AddPassiveSkillTriggers(&monster, 11005);
    // The immunity holds as soon as the rules are added, with no round started. The Burn given
    // next must leave no abnormal state on the unit.
    EXPECT_TRUE(monster.IsFreeAbnormal());
    battle.AddAbnormalState(AbnormalStateType::Burn, &monster, 0.0f, 1);
    EXPECT_FALSE(monster.IsAbnormal());
}
