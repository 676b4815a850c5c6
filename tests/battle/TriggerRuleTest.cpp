// Rule instances on the battlefield: firing limits and resets, immediate removal, and what the
// installed rules hold on a unit.
#include <gtest/gtest.h>

#include "RuleFixture.h"

using Battle::PropertyId;

namespace {

class TriggerRuleTest : public RuleTest {};

// A rule of one flat ATTACK change made for good, fired at Attack.
TriggerLogic AttackPlusOne() {
    // Each call returns a fresh rule, which the tests then adjust with their own limits and
    // timings.
    TriggerLogic logic;
    logic.triggerTiming = EventType::Attack;
    logic.properties = TriggerLogic::Properties{};
    logic.properties->ps = {{PropertyId::ATTACK, 1.0f}};
    // Even with this flag false the bonus stays on the unit: the first test reads 1 after one
    // round and 2 in the next.
    logic.properties->isForever = false;
    return logic;
}

}  // namespace

TEST_F(TriggerRuleTest, AMaxCountOfOneResetAtRoundStartFiresOncePerRound) {
    // Static storage keeps the rules alive longer than the fixture's battlefield.
    static const std::vector<TriggerLogic> rules = [] {
        TriggerLogic logic = AttackPlusOne();
        logic.maxTriggerCount = 1;
        logic.resetTiming = EventType::RoundStart;
        return std::vector<TriggerLogic>{logic};
    }();
    FakeUnit& hero = Unit(CampType::Player, "hero");
    battle.AddTriggers(&hero, rules);
    battle.StartRound();
    // The first event uses up the limit of one, and the other two leave ATTACK at 1.
    for (int i = 0; i < 3; ++i)
        battle.OnTriggerEvent(EventType::Attack, &hero);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 1.0f);
    battle.EndRound();
    // Round start resets the count, so one of the next three events fires again and ATTACK goes
    // from 1 to 2.
    battle.StartRound();
    for (int i = 0; i < 3; ++i)
        battle.OnTriggerEvent(EventType::Attack, &hero);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 2.0f);
}

TEST_F(TriggerRuleTest, AnImmediateRuleFiresOnceAndGoes) {
    static const std::vector<TriggerLogic> rules = [] {
        // Both rules go after their first firing but differ in when that is: this one waits for
        // Attack, while the one with trigger timing None fires during AddTriggers.
        TriggerLogic atAttack = AttackPlusOne();
        atAttack.removeTiming = EventType::Immediate;
        TriggerLogic atOnce = AttackPlusOne();
        atOnce.triggerTiming = EventType::None;
        atOnce.removeTiming = EventType::Immediate;
        return std::vector<TriggerLogic>{atAttack, atOnce};
    }();
    FakeUnit& hero = Unit(CampType::Player, "hero");
    const auto installed = battle.AddTriggers(&hero, rules);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 1.0f) << "the None rule at installation";
    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_EQ(battle.Triggers().size(), 1u);
    EXPECT_EQ(battle.Triggers().front(), installed[0]);
    battle.OnTriggerEvent(EventType::Attack, &hero);
    // The second event finds no rule, so ATTACK stays at 2: one from installation and one from the
    // first event.
    battle.OnTriggerEvent(EventType::Attack, &hero);
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 2.0f);
    EXPECT_TRUE(battle.Triggers().empty());
    // The rule already left by itself, so removing it again reports false.
    EXPECT_FALSE(battle.RemoveTrigger(*installed[0]));
}

TEST_F(TriggerRuleTest, TriggerChangesHoldWhatTheRulesCanStillTakeBack) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& other = Unit(CampType::Player, "other");
    hero.SetProperty(PropertyId::ATTACK, 100.0f);
    other.SetProperty(PropertyId::ATTACK, 100.0f);
    battle.ChangeEquip(&hero, 103);
    battle.ChangeEquip(&hero, 131);
    battle.ChangeEquip(&hero, 132);
    battle.ChangeEquip(&other, 103);
    // Reads the hero's held ATTACK change, with 0 when there is none, and checks on each call that
    // no second property is held.
    auto held = [&] {
        const auto changes = battle.GetTriggerChanges(&hero);
        EXPECT_LE(changes.size(), 1u);
        const auto it = changes.find(PropertyId::ATTACK);
        return it == changes.end() ? 0.0f : it->second;
    };
    EXPECT_FLOAT_EQ(held(), 10.0f) << "103 alone, not the other unit's";
    battle.StartRound();
    EXPECT_FLOAT_EQ(held(), 11.0f) << "131's round bonus";
    battle.OnTriggerEvent(EventType::Attack, &hero);
    // The attack adds 11.1, a tenth of the 111 the hero had by then: 100 base, 10 from 103 and 1
    // from 131. The held part is 10 + 1 + 11.1 = 22.1.
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 122.1f);
    EXPECT_FLOAT_EQ(held(), 22.1f) << "132's delayed take-back not yet run";
    // Two passes of one second let the delayed take-back run, leaving 10 + 1.
    Frames(2, 1.0f);
    EXPECT_FLOAT_EQ(held(), 11.0f);
    battle.EndRound();
    EXPECT_FLOAT_EQ(held(), 10.0f) << "131 taken back at round end";
    // Taking the held changes off the current value must give back the 100 set at the start.
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK) - held(), 100.0f);
    battle.RemoveEquip(&hero, 103);
    // 131 and 132 are still worn, but between rounds they hold nothing.
    EXPECT_TRUE(battle.GetTriggerChanges(&hero).empty());
    EXPECT_FLOAT_EQ(hero.GetProperty(PropertyId::ATTACK), 100.0f);
}
