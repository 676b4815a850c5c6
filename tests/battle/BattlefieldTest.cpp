/*
 * Exercises the ways a Battlefield passes control to its units: round changes, the frame tick,
 * events reaching buffs and trigger rules, and the removal of units. The tests call the
 * battlefield directly and then read what handlers, counters and fake units recorded.
 * OnTriggerEvent works without a running round, while OnUpdate does nothing unless one runs
 * unpaused. A dispatch is guarded against nesting, so an event raised from a handler is lost.
 * Units at 0 HP are left out of event dispatch, but direct buff triggers and battle events still
 * reach them.
 */
#include <stdexcept>

#include "BattleFixture.h"
#include "battle/TriggerInfo.h"

namespace {

using Battle::PropertyId;

class BattlefieldTest : public BattleTest {};

TEST_F(BattlefieldTest, RoundStartIsRaisedBeforeTheRoundIsMarkedAndRoundEndAfterItIsCleared) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& monster = Unit(CampType::Enemy, "monster");
    std::vector<std::string> log;
    // The monster's handlers are installed first, so the hero-first order expected below cannot
    // come from the order of installation.
    for (FakeUnit* unit : {&monster, &hero}) {
        for (EventType event : {EventType::RoundStart, EventType::RoundEnd}) {
            const std::string line = unit->Name() + ":" + EventName(event);
            // The text is captured by value because it dies with the loop turn, long before the
            // handler runs.
            OnEvent(*unit, event, [&, line] {
                log.push_back(line + (battle.IsStart() ? " started" : " stopped"));
            });
        }
    }

    battle.StartRound();
    EXPECT_TRUE(battle.IsStart());
    battle.EndRound();
    EXPECT_FALSE(battle.IsStart());

    // Every unit, the Player camp first, and the round is not running during either event.
    EXPECT_EQ(log, (std::vector<std::string>{"hero:RoundStart stopped",
                                             "monster:RoundStart stopped", "hero:RoundEnd stopped",
                                             "monster:RoundEnd stopped"}));
}

TEST_F(BattlefieldTest, TickRunsTimersThenUnitsOnlyWhileARoundRunsUnpaused) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& monster = Unit(CampType::Enemy, "monster");
    std::vector<std::string> log;
    hero.onUpdate = [&] { log.push_back("hero"); };
    monster.onUpdate = [&] { log.push_back("monster"); };
    battle.Timer().DelayLoop(1.0f, [&] { log.push_back("timer"); });

    battle.OnUpdate(1.0f);  // between rounds
    battle.StartRound();
    battle.SetIsPause(true);
    battle.OnUpdate(1.0f);  // paused
    EXPECT_TRUE(log.empty());
    // The timer still holds its full delay of 1.0, so neither refused tick took time off it. The
    // next tick of 1.0 then uses up the delay exactly and fires it, ahead of the units.
    EXPECT_EQ(battle.Timer().Find(1u)->current, 1.0f);

    battle.SetIsPause(false);
    battle.OnUpdate(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"timer", "hero", "monster"}));

    battle.EndRound();
    battle.OnUpdate(1.0f);
    // Of the four ticks in this test, just the one in the running, unpaused round reached the
    // hero.
    EXPECT_EQ(hero.updates, 1);
}

// The hero is updated first and changes the list during the walk. The removed monster still gets
// its update and the added unit waits for a later tick. A unit removed during a tick must
// therefore stay alive until that tick is over.
TEST_F(BattlefieldTest, TickWalksTheUnitsItFoundWhenItBegan) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& monster = Unit(CampType::Enemy, "monster");
    FakeUnit& late = Detached(CampType::Enemy, "late");
    hero.onUpdate = [&] {
        battle.RemoveUnit(&monster);
        battle.AddUnit(&late);
    };
    battle.StartRound();
    battle.OnUpdate(0.1f);
    EXPECT_EQ(monster.updates, 1);
    EXPECT_EQ(late.updates, 0);
}

TEST_F(BattlefieldTest, AnEventRaisedDuringADispatchIsDropped) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& monster = Unit(CampType::Enemy, "monster");
    std::vector<std::string> log;
    Listen(monster, log, {EventType::AttackAfter, EventType::RoundStart});
    OnEvent(hero, EventType::RoundStart, [&] {
        // Lost means lost: the events are not queued for after the dispatch, or the log would show
        // an AttackAfter line once StartRound returns.
        battle.OnTriggerEvent(EventType::AttackAfter, &monster);
        battle.OnTriggerEvent(EventType::AttackAfter);
        battle.OnTriggerEventByCamp(EventType::AttackAfter, &hero);
    });

    battle.StartRound();
    // The monster still gets its own RoundStart once the hero's dispatch is over.
    EXPECT_EQ(log, (std::vector<std::string>{"monster:RoundStart"}));
}

// The exception leaves OnTriggerEvent, yet the guard against nested dispatch must be released on
// the way out. If it stayed set, the DropEquip event would be dropped as if it were nested, and so
// would later events.
TEST_F(BattlefieldTest, GuardsAreClearedWhenAHandlerFails) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    std::vector<std::string> log;
    OnEvent(hero, EventType::Crit, [] { throw std::runtime_error("bad handler"); });
    Listen(hero, log, {EventType::DropEquip});

    EXPECT_THROW(battle.OnTriggerEvent(EventType::Crit, &hero), std::runtime_error);
    battle.OnTriggerEvent(EventType::DropEquip, &hero);
    EXPECT_EQ(log, (std::vector<std::string>{"hero:DropEquip"}));
}

TEST_F(BattlefieldTest, DeadUnitsGetNoEventsAndTheCampDispatchSkipsTheRaiser) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& ally = Unit(CampType::Player, "ally");
    FakeUnit& fallen = Unit(CampType::Player, "fallen", 0.0f);
    std::vector<std::string> log;
    for (FakeUnit* unit : {&hero, &ally, &fallen}) Listen(*unit, log, {EventType::TeamAttack});

    battle.OnTriggerEventByCamp(EventType::TeamAttack, &hero);
    EXPECT_EQ(log, (std::vector<std::string>{"ally:TeamAttack"}));

    log.clear();
    // A raiser at 0 HP silences the whole camp dispatch, although the hero and the ally are alive
    // and listening.
    battle.OnTriggerEventByCamp(EventType::TeamAttack, &fallen);
    EXPECT_TRUE(log.empty());
}

// Both units leave the battlefield, but the one already at 0 HP gets no Dead event. Whatever hangs
// on Dead, such as a buff's remove timing, thus runs only if DeadUnit is called while the unit
// still has HP.
TEST_F(BattlefieldTest, DeadUnitRaisesDeadOnlyForALiveUnitAndRemovesIt) {
    FakeUnit& alive = Unit(CampType::Enemy, "alive");
    FakeUnit& killed = Unit(CampType::Enemy, "killed", 0.0f);
    std::vector<std::string> log;
    Listen(alive, log, {EventType::Dead});
    Listen(killed, log, {EventType::Dead});

    battle.DeadUnit(&killed);
    battle.DeadUnit(&alive);
    EXPECT_EQ(log, (std::vector<std::string>{"alive:Dead"}));
    EXPECT_EQ(battle.GetUnitCount(CampType::Enemy), 0);
}

// Follows one buff through its life. Three attacks meet a cap of 2 and trigger it twice; RoundEnd
// gives the triggers back, so the fourth attack makes 3; Dead takes the buff off the unit.
TEST_F(BattlefieldTest, BuffTimingsTriggerResetAndRemoveOnTheirEvents) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    int triggers = 0;
    BuffConfigData config;
    config.triggerTiming = EventType::Attack;
    config.resetTiming = EventType::RoundEnd;
    config.removeTiming = EventType::Dead;
    config.maxTriggerCount = 2;
    config.effects.push_back(std::make_shared<FnEffect>(
        [&](Battlefield*, IUnit*, BuffData*) { ++triggers; }));
    auto buff = AddBuff(hero, config, 7);
    // A layer above 0 makes the reset visible: RoundEnd must bring it back to 0 along with the
    // trigger count.
    buff->SetLayer(3);

    for (int i = 0; i < 3; ++i) battle.OnTriggerEvent(EventType::Attack, &hero);
    EXPECT_EQ(triggers, 2);
    battle.OnTriggerEvent(EventType::RoundEnd, &hero);
    EXPECT_EQ(buff->Layer(), 0);
    battle.OnTriggerEvent(EventType::Attack, &hero);
    EXPECT_EQ(triggers, 3);

    battle.OnTriggerEvent(EventType::Dead, &hero);
    EXPECT_FALSE(hero.BuffGroup()->IsHasBuff(7));
    // The handle kept by the test can still be read after the removal, and the removed mark tells
    // its holder that the buff is no longer in force.
    EXPECT_TRUE(buff->IsRemoved());
}

// Buff 1 runs first and removes buff 2, which was present when the event was raised. The dispatch
// has to check each buff again just before triggering it, or buff 2 would act after its removal.
TEST_F(BattlefieldTest, ABuffRemovedByAnEarlierBuffOfTheSameDispatchIsSkipped) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    int secondTriggers = 0;
    OnEvent(hero, EventType::Attack, [&] { hero.BuffGroup()->Remove(2); }, 1);
    OnEvent(hero, EventType::Attack, [&] { ++secondTriggers; }, 2);

    battle.OnTriggerEvent(EventType::Attack, &hero);
    EXPECT_EQ(secondTriggers, 0);
}

TEST_F(BattlefieldTest, ABuffThatRemovesItselfWhileTriggeredIsSafe) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    int after = 0;
    BuffConfigData config;
    config.triggerTiming = EventType::Attack;
    // The same event also removes the buff, so one dispatch asks for the removal twice: from the
    // effect and then from the timing. The second request has to cope with a buff that is already
    // gone.
    config.removeTiming = EventType::Attack;
    config.effects.push_back(std::make_shared<FnEffect>(
        [](Battlefield*, IUnit* unit, BuffData* buff) { unit->BuffGroup()->Remove(buff); }));
    config.effects.push_back(
        std::make_shared<FnEffect>([&](Battlefield*, IUnit*, BuffData*) { ++after; }));
    AddBuff(hero, config, 5);

    battle.OnTriggerEvent(EventType::Attack, &hero);
    // The effect walk stops at the removal, and the remove timing finds nothing left to do.
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(hero.BuffGroup()->IsHasBuff(5));
}

// Triggering by id bypasses the event path: no DropEquip is raised and the unit has 0 HP, yet buff
// 9 fires. Buff 8 has the same timing and stays quiet.
TEST_F(BattlefieldTest, OnTriggerBuffReachesDeadUnitsAndOnlyThatId) {
    FakeUnit& fallen = Unit(CampType::Enemy, "fallen", 0.0f);
    int hits = 0;
    int others = 0;
    OnEvent(fallen, EventType::DropEquip, [&] { ++hits; }, 9);
    OnEvent(fallen, EventType::DropEquip, [&] { ++others; }, 8);
    battle.OnTriggerBuff(9, &fallen);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(others, 0);
}

// The hero's and the monster's rules share one TriggerLogic, but each TriggerInfo counts for
// itself and answers to its own unit's events. That is why two attacks of the hero give heroRule 2
// and leave monsterRule at 0.
TEST_F(BattlefieldTest, TriggerRulesFireResetAndLeaveOnTheirUnitsEvents) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& monster = Unit(CampType::Enemy, "monster");
    TriggerLogic onAttack;
    onAttack.triggerTiming = EventType::Attack;
    onAttack.resetTiming = EventType::RoundStart;
    onAttack.removeTiming = EventType::Dead;
    TriggerLogic once;
    once.triggerTiming = EventType::Attack;
    // As a remove timing, Immediate means the rule leaves right after it has fired, not when it is
    // added: it is still among the 4 rules below.
    once.removeTiming = EventType::Immediate;
    TriggerLogic atInstall;

    auto heroRule = std::make_shared<TriggerInfo>(&onAttack, &hero);
    auto heroOnce = std::make_shared<TriggerInfo>(&once, &hero);
    auto installed = std::make_shared<TriggerInfo>(&atInstall, &hero);
    auto monsterRule = std::make_shared<TriggerInfo>(&onAttack, &monster);
    for (const auto& rule : {heroRule, heroOnce, installed, monsterRule}) battle.AddTrigger(rule);
    // Adding a rule that is already installed changes nothing; the size below stays 4 instead of
    // 5.
    battle.AddTrigger(heroRule);
    EXPECT_EQ(battle.Triggers().size(), 4u);  // the None rule fired at installation and stays
    EXPECT_EQ(installed->triggerCount, 1);

    battle.OnTriggerEvent(EventType::Attack, &hero);
    battle.OnTriggerEvent(EventType::Attack, &hero);
    EXPECT_EQ(heroRule->triggerCount, 2);
    // The Immediate rule fired at the first Attack and left (its removal reset it).
    EXPECT_EQ(battle.Triggers().size(), 3u);
    EXPECT_FALSE(battle.RemoveTrigger(*heroOnce));
    EXPECT_EQ(monsterRule->triggerCount, 0);

    // Raised by hand, without starting a round; the reset depends on the event alone.
    battle.OnTriggerEvent(EventType::RoundStart, &hero);
    EXPECT_EQ(heroRule->triggerCount, 0);

    battle.OnTriggerEvent(EventType::Dead, &hero);
    EXPECT_FALSE(battle.RemoveTrigger(*heroRule));
    // Of the 4 rules, heroOnce left at the first Attack and heroRule at Dead. The installed rule
    // and the monster's remain.
    ASSERT_EQ(battle.Triggers().size(), 2u);
}

TEST_F(BattlefieldTest, RemoveUnitDropsItsRulesOnly) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& monster = Unit(CampType::Enemy, "monster");
    TriggerLogic logic;
    logic.triggerTiming = EventType::Attack;
    battle.AddTrigger(std::make_shared<TriggerInfo>(&logic, &monster));
    // Two neighbouring rules of the same unit: a removal loop that steps past the element
    // following an erased one would leave this one behind.
    battle.AddTrigger(std::make_shared<TriggerInfo>(&logic, &monster));
    auto heroRule = std::make_shared<TriggerInfo>(&logic, &hero);
    battle.AddTrigger(heroRule);

    EXPECT_TRUE(battle.RemoveUnit(&monster));
    // A unit that is not on the battlefield, or null, is answered with false and leaves the rules
    // alone.
    EXPECT_FALSE(battle.RemoveUnit(&monster));
    EXPECT_FALSE(battle.RemoveUnit(nullptr));
    ASSERT_EQ(battle.Triggers().size(), 1u);
    EXPECT_EQ(battle.Triggers()[0], heroRule);
}

TEST_F(BattlefieldTest, BattleEventsReachEveryUnitAndClearUnitsForgetsThem) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& fallen = Unit(CampType::Enemy, "fallen", 0.0f);
    // The list passed along does not choose the receivers: it names just the hero, and the fallen
    // unit gets the event too, even at 0 HP.
    battle.OnTriggerBattleEvent("on_hit", {&hero});
    EXPECT_EQ(hero.battleEvents, (std::vector<std::string>{"on_hit"}));
    EXPECT_EQ(fallen.battleEvents, (std::vector<std::string>{"on_hit"}));

    battle.ClearUnits();
    // Each unit is told once that it is being cleared, the fallen one included. The units can
    // still be read here because the fixture owns them, not the battlefield.
    EXPECT_EQ(hero.clears, 1);
    EXPECT_EQ(fallen.clears, 1);
    EXPECT_EQ(battle.GetUnitCount(CampType::All), 0);
}

}  // namespace
