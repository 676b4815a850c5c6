// The equipment rule table on the battlefield: what each item's rules do to the wearer, its
// targets and the player's gold, and how items go on and come off.
#include <gtest/gtest.h>

#include "RuleFixture.h"
#include "battle/EquipLogic.h"
#include "battle/SkillData.h"
#include "battle/TriggerInfo.h"
#include "platform/base/InvalidCastError.h"

using Battle::PropertyId;

namespace {

// The tests that use this asset never cast the skill. They need it so that a slot holds a skill
// whose cooldown can be read.
constexpr const char* kDamageFront =
    R"({"targetFilter": "Single", "effects": [{"kind": "Skill.DamageEffect"}]})";

class EquipRuleTest : public RuleTest {};

}  // namespace

// The raise is there right after ChangeEquip, with no round started: 200 plus a tenth is 220.
// Putting the item on adds two triggers, and taking it off must drop both and give back the 20.
TEST_F(EquipRuleTest, Equip103RaisesAttackByATenthUntilTakenOff) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    hero.SetProperty(PropertyId::ATTACK, 200.0f);
    battle.ChangeEquip(&hero, 103);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 220.0f);
    EXPECT_EQ(battle.Triggers().size(), 2u);
    battle.RemoveEquip(&hero, 103);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 200.0f);
    EXPECT_TRUE(battle.Triggers().empty());
}

// Each set remembers the amount it added, not a percentage. The first adds 20 to 200, the second
// adds 22 to 220, which makes 242. Removal starts with the older set, so 242 falls by 20 to 222
// and then by 22 to 200. Undoing by percentage, or newest first, would show other values in
// between.
TEST_F(EquipRuleTest, TheSameItemTwiceGivesTwoSetsAndEachRemovalTakesOneOff) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    hero.SetProperty(PropertyId::ATTACK, 200.0f);
    battle.ChangeEquip(&hero, 103);
    battle.ChangeEquip(&hero, 103);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 242.0f)
        << "the second on the raised value";
    EXPECT_EQ(battle.Triggers().size(), 4u);
    battle.RemoveEquip(&hero, 103);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 222.0f) << "the first set's 20 goes";
    EXPECT_EQ(battle.Triggers().size(), 2u);
    battle.RemoveEquip(&hero, 103);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 200.0f);
    battle.RemoveEquip(&hero, 103);  // nothing left to take off
    battle.ChangeEquip(&hero, 999);  // an id without rules
    EXPECT_TRUE(battle.Triggers().empty());
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 200.0f);
}

// Each attack adds a tenth of the current ATTACK and keeps its own two-second clock. The attack at
// 0 s adds 10 to 100, and the one at 1 s adds 11 to 110. At 2 s the 10 leaves 121, and at 3 s the
// 11 leaves 111, so the hero is back at 100.
TEST_F(EquipRuleTest, Equip132RaisesAttackPerAttackAndTakesEachBackTwoSecondsLater) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    hero.SetProperty(PropertyId::ATTACK, 100.0f);
    battle.ChangeEquip(&hero, 132);
    battle.StartRound();
    battle.OnTriggerEvent(EventType::Attack, &hero);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 110.0f);
    Frame(1.0f);
    battle.OnTriggerEvent(EventType::Attack, &hero);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 121.0f);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 111.0f) << "the first 10 went back";
    Frame(1.0f);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 100.0f) << "then the second 11";
    // Further frames show that an amount already given back isn't taken off a second time.
    Frames(3, 1.0f);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 100.0f);
}

// The slow is a fifth of ATTACK_SPEED, so 10 becomes 8, and it sits on one unit at a time. When
// the next unit is hit, the rule has to undo the change on the earlier target as well as make the
// new one.
TEST_F(EquipRuleTest, Equip107SlowsOnlyTheLatestDamagedUnit) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& a = Unit(CampType::Enemy, "A");
    FakeUnit& b = Unit(CampType::Enemy, "B");
    a.SetProperty(PropertyId::ATTACK_SPEED, 10.0f);
    b.SetProperty(PropertyId::ATTACK_SPEED, 10.0f);
    battle.ChangeEquip(&hero, 107);
    battle.StartRound();
    battle.Damage(&hero, &a, 5, DamageSource::Skill);
    EXPECT_FLOAT_EQ(a.GetProperty(PropertyId::ATTACK_SPEED), 10.0f)
        << "game time is below the 2 s interval";
    // Three seconds carry the game time past the interval that held the first hit back.
    Wait(3.0f);
    battle.Damage(&hero, &a, 5, DamageSource::Skill);
    EXPECT_FLOAT_EQ(a.GetProperty(PropertyId::ATTACK_SPEED), 8.0f);
    // No wait separates this hit from the one before, and the slow still moves from A to B at
    // once.
    battle.Damage(&hero, &b, 5, DamageSource::Skill);
    EXPECT_FLOAT_EQ(a.GetProperty(PropertyId::ATTACK_SPEED), 10.0f) << "A got its 20 % back";
    EXPECT_FLOAT_EQ(b.GetProperty(PropertyId::ATTACK_SPEED), 8.0f);
}

TEST_F(EquipRuleTest, Equip126MakesOneRecordPerRoundImmune) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& a = Unit(CampType::Enemy, "A");
    battle.ChangeEquip(&hero, 126);
    // Gives the immunity flags in the order the records were reported, then empties the view, so
    // that each call covers just the damage since the last one.
    auto immunes = [&] {
        std::vector<bool> flags;
        for (const DamageInfo& damage : view.damages)
            flags.push_back(damage.isImmune);
        view.damages.clear();
        return flags;
    };
    // The hero is the target of the first record here and the dealer of the first one in the next
    // round. Both come out immune, so the rule goes by the order of the records and not by who is
    // hit.
    battle.StartRound();
    battle.Damage(&a, &hero, 10, DamageSource::Attack);
    battle.Damage(&hero, &a, 10, DamageSource::Skill);
    battle.Damage(&a, &hero, 10, DamageSource::Attack);
    EXPECT_EQ(immunes(), (std::vector<bool>{true, false, false}));
    // A new round makes the immunity available again after the first round has used it up.
    battle.EndRound();
    battle.StartRound();
    battle.Damage(&hero, &a, 10, DamageSource::Skill);
    battle.Damage(&a, &hero, 10, DamageSource::Attack);
    EXPECT_EQ(immunes(), (std::vector<bool>{true, false})) << "the first record of the round";
}

TEST_F(EquipRuleTest, Equip113PaysATenthOfTheDamageInGoldRoundedDown) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& a = Unit(CampType::Enemy, "A");
    battle.ChangeEquip(&hero, 113);
    battle.StartRound();
    battle.Damage(&hero, &a, 37, DamageSource::Attack);
    // The gold below rests on this amount, so the test stops here if the hit isn't 37. A tenth of
    // it is 3.7, and the fraction is dropped to pay 3.
    ASSERT_EQ(DamagesTo(a), std::vector<int32_t>{37});
    EXPECT_EQ(Gold(), 3);
}

TEST_F(EquipRuleTest, CooldownCutsReachEverySlotOrTheNamedOne) {
    WriteRows({{.id = 1001, .cd = 10}, {.id = 1002, .cd = 10}});
    WriteSkill(1001, kDamageFront);
    WriteSkill(1002, kDamageFront);
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& a = Unit(CampType::Enemy, "A");
    hero.SkillGroup()->Set(1001, 0, 1);
    hero.SkillGroup()->Set(1002, 2, 1);
    // Starts both cooldowns at their full 10 s. No frame passes in this test, so a change in the
    // remaining time comes from a rule and not from the clock.
    hero.SkillGroup()->ResetCd();
    battle.ChangeEquip(&hero, 117);
    battle.StartRound();
    battle.Damage(&hero, &a, 5, DamageSource::Attack);
    EXPECT_FLOAT_EQ(hero.SkillGroup()->GetByIndex(0)->GetResidueCdTime(), 9.0f);
    EXPECT_FLOAT_EQ(hero.SkillGroup()->GetByIndex(2)->GetResidueCdTime(), 9.0f);

    // Taking the item off doesn't return the second it cut: slot 0 still has 9 s left further
    // down.
    battle.RemoveEquip(&hero, 117);
    // A TriggerInfo is built from a pointer to its TriggerLogic, so the rules are static to stay
    // alive longer than the test body.
    static const std::vector<TriggerLogic> slot2 = [] {
        TriggerLogic logic;
        logic.triggerTiming = EventType::CauseDamage;
        // Names slot 2 and one second. The next hit takes slot 2 from 9 to 8 and leaves slot 0 at
        // 9.
        logic.skillCooldown = TriggerLogic::SkillCooldown{2, 1.0f};
        return std::vector<TriggerLogic>{logic};
    }();
    battle.AddTriggers(&hero, slot2);
    battle.Damage(&hero, &a, 5, DamageSource::Attack);
    EXPECT_FLOAT_EQ(hero.SkillGroup()->GetByIndex(0)->GetResidueCdTime(), 9.0f);
    EXPECT_FLOAT_EQ(hero.SkillGroup()->GetByIndex(2)->GetResidueCdTime(), 8.0f);
}

// The item changes the full cooldown that GetCdTime gives, not the time remaining: 10 s less a
// tenth is 9 s, and removal restores 10 s.
TEST_F(EquipRuleTest, Equip128ShortensCooldownsByATenth) {
    WriteRows({{.id = 1001, .cd = 10}});
    WriteSkill(1001, kDamageFront);
    FakeUnit& hero = Unit(CampType::Player, "hero");
    hero.SkillGroup()->Set(1001, 0, 1);
    battle.ChangeEquip(&hero, 128);
    EXPECT_FLOAT_EQ(hero.SkillGroup()->GetByIndex(0)->GetCdTime(), 9.0f);
    battle.RemoveEquip(&hero, 128);
    EXPECT_FLOAT_EQ(hero.SkillGroup()->GetByIndex(0)->GetCdTime(), 10.0f);
}

TEST_F(EquipRuleTest, Equip119LifeStealLeavesWithTheItemWhile122And130StayForGood) {
    FakeUnit& hero = Unit(CampType::Player, "hero", 50.0f);
    hero.SetProperty(PropertyId::SUCK_BLOOD, 0.5f);
    // The constructor gave HP_MAX the same 50 as HP. Setting 100 makes the two differ, so a gain
    // worked out from one can be told from the other.
    hero.SetProperty(PropertyId::HP_MAX, 100.0f);
    hero.SetProperty(PropertyId::MP_MAX, 40.0f);
    // The second pass starts from the value the first one left. A remainder from the first removal
    // would show up as something other than 0.55 or 0.5.
    for (int i = 0; i < 2; ++i) {
        battle.ChangeEquip(&hero, 119);
        EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::SUCK_BLOOD), 0.55f);
        battle.RemoveEquip(&hero, 119);
        EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::SUCK_BLOOD), 0.5f) << "put on and off " << i;
    }

    battle.ChangeEquip(&hero, 122);
    battle.ChangeEquip(&hero, 130);
    battle.OnTriggerEvent(EventType::DropEquip, &hero);
    battle.StartRound();
    battle.EndRound();
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::HP), 75.0f);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::MP), 10.0f);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::HP_MAX), 102.0f);
    EXPECT_TRUE(battle.GetTriggerChanges(&hero).empty()) << "nothing a rule can take back";
    // Unlike 119, these two items leave their gains behind when removed: HP stays at 75 and HP_MAX
    // at 102.
    battle.RemoveEquip(&hero, 122);
    battle.RemoveEquip(&hero, 130);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::HP), 75.0f);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::HP_MAX), 102.0f);
}

// A condition's argument must have the type its op code reads, and a mismatch shows up when the
// condition is tested, as an InvalidCastError. Building a TriggerInfo for each table row and
// asking for its state finds such a row without playing a battle.
TEST_F(EquipRuleTest, EveryRuleOfBothTablesTestsItsConditionWithoutAnInvalidCast) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    Unit(CampType::Enemy, "A");
    size_t equipRules = 0;
    for (const auto& [id, logics] : EquipLogic::Config()) {
        for (const TriggerLogic& logic : logics) {
            TriggerInfo info(&logic, &hero);
            EXPECT_NO_THROW(info.GetConditionState()) << "equipment " << id;
            ++equipRules;
        }
    }
    // The sizes are pinned so that an empty or shortened table can't pass the loops above
    // unnoticed. A change to the table has to change these counts too.
    EXPECT_EQ(EquipLogic::Config().size(), 18u);
    EXPECT_EQ(equipRules, 22u);
    size_t raceRules = 0;
    for (const auto& [id, logics] : SkillData::PassiveSkillTriggerDic()) {
        for (const TriggerLogic& logic : logics) {
            TriggerInfo info(&logic, &hero);
            EXPECT_NO_THROW(info.GetConditionState()) << "race " << id;
            EXPECT_EQ(logic.removeTiming, EventType::Dead) << "race " << id;
            ++raceRules;
        }
    }
    EXPECT_EQ(SkillData::PassiveSkillTriggerDic().size(), 5u);
    // Ten rules, with 11004's resistance and reflection kept apart at their two timings.
    EXPECT_EQ(raceRules, 11u);

    // The counter-example: an Abnormal condition given the integer 3 does throw, which shows that
    // the checks above are able to fail.
    TriggerLogic wrong;
    wrong.conditionOpCode = TriggerLogic::ConditionOpCode::Abnormal;
    wrong.conditionOpArgs = 3;
    TriggerInfo info(&wrong, &hero);
    EXPECT_THROW(info.GetConditionState(), platform::InvalidCastError);
}
