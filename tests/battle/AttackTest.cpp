/*
 * Drives Battlefield::Attack through its passes, its events and its refusals, with one hero and
 * one ally facing two monsters. An attack fills the record that AttackInfo returns, raises
 * AttackBefore, then picks its targets and repeats its passes over them. That record is shared
 * state: handlers may change it between these steps, and a nested attack overwrites it for the
 * outer one. The tests read the outcome from the event log, from the effects the fake monsters
 * collected and from the record itself.
 */
#include "BattleFixture.h"
#include "battle/AbnormalStateType.h"
#include "platform/base/Log.h"

namespace {

class AttackTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        hero = &Unit(CampType::Player, "hero");
        ally = &Unit(CampType::Player, "ally");
        m1 = &Unit(CampType::Enemy, "m1");
        m2 = &Unit(CampType::Enemy, "m2");
        Listen(*hero, log, {EventType::AttackBefore, EventType::Attack, EventType::AttackAfter});
        Listen(*ally, log, {EventType::TeamAttack});
        // Attacks are refused outside a round, so every test here begins with one running.
        battle.StartRound();
    }

    int Count(const std::string& line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }

    // Borrowed pointers. The fixture owns the units until the test ends, so they stay valid after
    // RemoveUnit and the unit can be added again.
    FakeUnit* hero = nullptr;
    FakeUnit* ally = nullptr;
    FakeUnit* m1 = nullptr;
    FakeUnit* m2 = nullptr;
    std::vector<std::string> log;
};

// AttackBefore belongs to the whole attack and comes once even with count 0; the other three
// events and the hit belong to a pass. Count 2 therefore gives one AttackBefore and two of each of
// the rest.
TEST_F(AttackTest, OnePassPerCountRaisesTheEventsAndHitsEachTarget) {
    for (int count : {0, 1, 2}) {
        // The expected numbers are per attack. Without clearing, the turn with count 2 would find
        // the 1 effect of the turn before as well and see 3.
        log.clear();
        m1->effects.clear();
        const std::vector<IUnit*> targets = battle.Attack(hero, 100, count);
        // Even without a pass the targets come back.
        ASSERT_EQ(Names(targets), (std::vector<std::string>{"m1"})) << count;
        EXPECT_EQ(Count("hero:AttackBefore"), 1) << count;
        EXPECT_EQ(Count("hero:Attack"), count) << count;
        EXPECT_EQ(Count("ally:TeamAttack"), count) << count;
        EXPECT_EQ(Count("hero:AttackAfter"), count) << count;
        ASSERT_EQ(static_cast<int>(m1->effects.size()), count) << count;
        for (const auto& effect : m1->effects) {
            EXPECT_EQ(effect.effectId, "NormalAttack");
            EXPECT_EQ(effect.source, hero);
        }
    }
    // The record keeps its contents after the attack returns, so this shows the last turn of the
    // loop.
    const AttackInfo& record = battle.AttackInfo();
    EXPECT_EQ(record.attacker, hero);
    EXPECT_EQ(record.dmgPer, 100);
    EXPECT_EQ(record.targetType, SelectTargetType::Enemy);
}

// With Group damage each target gets its full trio of events before the next target's begins: 1
// AttackBefore plus 2 x 3 lines. Without the handler the same call would reach m1 alone.
TEST_F(AttackTest, EventsComeInHitOrderPerTarget) {
    // The handler's change counts because the record is filled before AttackBefore is raised and
    // the targets are chosen after it. Swapping either step would lose the change.
    OnEvent(*hero, EventType::AttackBefore,
            [&] { battle.AttackInfo().attackDamageType = AttackDamageType::Group; }, 2);
    battle.Attack(hero, 100, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"hero:AttackBefore", "hero:Attack", "ally:TeamAttack",
                                             "hero:AttackAfter", "hero:Attack", "ally:TeamAttack",
                                             "hero:AttackAfter"}));
    EXPECT_EQ(m1->effects.size(), 1u);
    EXPECT_EQ(m2->effects.size(), 1u);
}

// The handler adds 1 to the count each call asks for: 1 becomes 2, and 2 becomes 3. The second
// attack starts again from its own argument, not from the raised count left in the record.
TEST_F(AttackTest, ARuleRaisingTheCountBeforeTheAttackAddsAPass) {
    OnEvent(*hero, EventType::AttackBefore, [&] { battle.AttackInfo().attackCount += 1; }, 2);
    battle.Attack(hero, 100, 1);
    EXPECT_EQ(m1->effects.size(), 2u);
    m1->effects.clear();
    battle.Attack(hero, 100, 2);
    EXPECT_EQ(m1->effects.size(), 3u);
}

// With count 1 the handler raises the record to 2 during the pass, yet no second pass follows.
// With count 2 the raise to 3 is seen between passes and gives a third hit.
TEST_F(AttackTest, RaisingTheCountDuringAPassAddsPassesOnlyFromTwoOn) {
    BuffConfigData config;
    config.triggerTiming = EventType::Attack;
    // Limits the raise to one. Without the cap each further pass could raise the count again and
    // keep the attack from reaching its end.
    config.maxTriggerCount = 1;
    config.effects.push_back(std::make_shared<FnEffect>(
        [&](Battlefield*, IUnit*, BuffData*) { battle.AttackInfo().attackCount += 1; }));
    auto raise = AddBuff(*hero, config, 2);

    battle.Attack(hero, 100, 1);
    EXPECT_EQ(m1->effects.size(), 1u);

    // Gives the buff its single trigger back; otherwise the second attack would run without a
    // raise and end at 2 hits.
    raise->Reset();
    m1->effects.clear();
    battle.Attack(hero, 100, 2);
    EXPECT_EQ(m1->effects.size(), 3u);
}

TEST_F(AttackTest, AnAttackDuringAnotherRefillsTheSharedRecord) {
    // At the hero's first hit, m2 attacks three times; the hero's attack goes on with m2 as the
    // record's attacker and three passes. The inner attack's own events are dropped.
    std::vector<std::string> monsterLog;
    Listen(*m2, monsterLog, {EventType::AttackBefore, EventType::Attack});
    BuffConfigData config;
    config.triggerTiming = EventType::Attack;
    config.maxTriggerCount = 1;
    config.effects.push_back(std::make_shared<FnEffect>(
        [&](Battlefield*, IUnit*, BuffData*) { battle.Attack(m2, 50, 3); }));
    AddBuff(*hero, config, 2);

    battle.Attack(hero, 100, 2);

    EXPECT_EQ(hero->effects.size(), 3u);  // the inner attack's three hits on the hero
    EXPECT_EQ(m1->effects.size(), 3u);    // the outer attack's passes, with the refilled count
    // The hits still name the hero although the record holds m2 from the first pass on, so the
    // source of an effect does not come from the record.
    for (const auto& effect : m1->effects) EXPECT_EQ(effect.source, hero);
    // Pass 1 raises Attack for the hero. Passes 2 and 3 raise it for the record's attacker, by
    // then m2, which gives the two lines in monsterLog. No m2:AttackBefore appears there, as the
    // inner attack ran inside the hero's dispatch.
    EXPECT_EQ(Count("hero:Attack"), 1);
    EXPECT_EQ(monsterLog, (std::vector<std::string>{"m2:Attack", "m2:Attack"}));
    EXPECT_EQ(battle.AttackInfo().attacker, m2);
    EXPECT_EQ(battle.AttackInfo().dmgPer, 50);
}

TEST_F(AttackTest, RefusedAttacks) {
    // An empty enemy side: AttackBefore happened, no targets.
    FakeUnit& lone = Unit(CampType::Enemy, "lone");
    battle.RemoveUnit(hero);
    battle.RemoveUnit(ally);
    std::vector<std::string> loneLog;
    Listen(lone, loneLog, {EventType::AttackBefore});
    EXPECT_TRUE(battle.Attack(&lone, 100, 1).empty());
    EXPECT_EQ(loneLog, (std::vector<std::string>{"lone:AttackBefore"}));
    // The ally stays out; the remaining cases need just the hero as attacker and m1 as a possible
    // target.
    battle.AddUnit(hero);

    // Frozen: a warning and no event at all.
    {
        platform::Log::Capture capture;
        BuffConfigData frozen;
        frozen.triggerTiming = EventType::Immediate;
        // The frozen state is a buff whose id is the state's number. This one has no effects:
        // holding it is enough for the refusal.
        AddBuff(*hero, frozen, static_cast<int32_t>(AbnormalStateType::Frozen));
        log.clear();
        EXPECT_TRUE(battle.Attack(hero, 100, 1).empty());
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "冻结中 无法攻击"));
        // Otherwise the next attack would be refused for the frozen state and would prove nothing
        // about the round.
        hero->BuffGroup()->Remove(static_cast<int32_t>(AbnormalStateType::Frozen));
    }

    // Between rounds.
    battle.EndRound();
    log.clear();
    EXPECT_TRUE(battle.Attack(hero, 100, 1).empty());
    EXPECT_TRUE(log.empty());
    // Nothing in this test clears m1's effects, so this covers the frozen attack as well as the
    // one between rounds.
    EXPECT_TRUE(m1->effects.empty());
}

// Target selection does not look at HP: m1 stays first in line at 0 HP while the living m2 is
// passed over. It is still on the battlefield because nothing called DeadUnit for it.
TEST_F(AttackTest, ADeadFirstTargetIsStillHit) {
    m1->SetProperty(Battle::PropertyId::HP, 0.0f);
    EXPECT_EQ(Names(battle.Attack(hero, 100, 1)), (std::vector<std::string>{"m1"}));
    EXPECT_EQ(m1->effects.size(), 1u);
}

}  // namespace
