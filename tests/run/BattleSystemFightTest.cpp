// The battle system's fight primitives: a battlefield's opening and closing, which trigger keys a
// normal attack and its echo fire with which units, and the look-ups of units by cell.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "BattleRunFixture.h"
#include "core/BattleEventTriggerArgs.h"
#include "core/MEventSystem.h"
#include "core/Observable.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/FrameDriver.h"

namespace {

using Battle::PropertyId;
using platform::Log;
using platform::LogLevel;

// Drives single attacks by hand on a battlefield opened by the base fixture and compares what the
// event system hands to a recording listener. A test opens the battle, places the wave, binds the
// units and only then listens and attacks, because the expected records name the units found in
// the cells. Both the listener and the battle system's own hooks sit in one shared event system,
// so every hook a test adds has to be taken out again.
class BattleSystemFightTest : public BattleRunTest {
protected:
    // The defaulted comparison works on the unit pointers and on the targets in order, so two
    // records are equal only if they name the very same units.
    struct Heard {
        std::string key;
        IUnit* owner;
        IUnit* trigger;
        std::vector<IUnit*> targets;
        bool operator==(const Heard&) const = default;
    };

    // Records what the two attack keys carry, ahead of the units' own handler.
    void Listen() {
        for (const char* key : {"on_normal_attack", "on_hit"})
            MEventSystem::getInstance().register_(key, _listener, 0);
    }
    void StopListening() {
        // Repeats the key, callback and order number that Listen registered with.
        for (const char* key : {"on_normal_attack", "on_hit"})
            MEventSystem::getInstance().unregister(key, _listener, 0);
    }
    void TearDown() override {
        // Runs for tests that never called Listen too, and after a failed assertion. The listener
        // captures this fixture, so it is unhooked before the rest is torn down.
        StopListening();
        BattleRunTest::TearDown();
    }

    IUnit* HeroUnit() { return Cell(CampType::Player, 2).unit; }
    IUnit* EnemyUnit(int index) { return Cell(CampType::Enemy, index).unit; }

    std::vector<Heard> heard;

private:
    // The key and the target list are copied out of the arguments, so a record does not depend on
    // them after the call returns.
    IMEventSystem::CallBack _listener = IMEventSystem::CallBack([this](MEventArgs* args) {
        auto* trigger = static_cast<BattleEventTriggerArgs*>(args);
        heard.push_back(
            {trigger->eventId, trigger->ownerUnit, trigger->triggerUnit, trigger->targetUnits});
        return false;
    });
};

TEST_F(BattleSystemFightTest, OpeningHooksTheTriggersAndResetsTheCountsClosingUndoesIt) {
    system->ClearBattlefield();
    EXPECT_EQ(system->Battlefield(), nullptr) << "closing without a battlefield changes nothing";
    // Values other than the defaults, so that the zeros and the false after opening prove a reset.
    system->SkillCardCount = 4;
    system->EliteRoomCount = 2;
    system->IsEliteRoom = true;

    OpenBattle();
    EXPECT_EQ(system->SkillCardCount, 0);
    EXPECT_EQ(system->EliteRoomCount, 0);
    EXPECT_FALSE(system->IsEliteRoom);
    for (const char* key : BattleSystem::TriggerKeys())
        EXPECT_EQ(MEventSystem::getInstance().HandleCount(key), 1u) << key;
    EXPECT_TRUE(system->HasBattlefield());
    EXPECT_EQ(system->KelvaroHeroStats(), nullptr) << "not bound yet";
    BindHero();
    EXPECT_EQ(system->KelvaroHeroStats(), heroStats.get());

    // The frame loop ticks the battlefield.
    int fired = 0;
    // The delay belongs to the battlefield's own timer. One step of 1.0 s passes its 0.5 s, so a
    // single update runs the callback exactly once.
    system->Battlefield()->StartRound();
    system->Battlefield()->Timer().Delay(0.5f, [&fired] { ++fired; });
    platform::FrameDriver::Step(1.0f);
    Observable::OnUpdate.Invoke();
    EXPECT_EQ(fired, 1);

    system->ClearBattlefield();
    EXPECT_FALSE(system->HasBattlefield());
    EXPECT_EQ(Cell(CampType::Player, 2).unit, nullptr);
    for (const char* key : BattleSystem::TriggerKeys())
        EXPECT_EQ(MEventSystem::getInstance().HandleCount(key), 0u) << key;
    // Nothing is compared here: the update must simply get through with the battlefield gone.
    Observable::OnUpdate.Invoke();

    // Opening twice without a close keeps one hook per key.
    OpenBattle();
    OpenBattle();
    for (const char* key : BattleSystem::TriggerKeys())
        EXPECT_EQ(MEventSystem::getInstance().HandleCount(key), 1u) << key;
}

TEST_F(BattleSystemFightTest, AttacksFireTheirKeysWithTheEnginesTargets) {
    OpenBattle();
    Wave({Monster("101"), Monster("103")});
    BindHero();
    BindEnemies();
    Listen();

    // Before the round: the hero's key still fires, with the hero as its only target.
    system->Attack(CampType::Player, 2);
    // Neither enemy call is heard before the round: cell 0 holds a monster, cell 4 lies beyond the
    // two placed.
    system->Attack(CampType::Enemy, 0);
    system->Attack(CampType::Enemy, 4);
    EXPECT_EQ(heard,
              (std::vector<Heard>{{"on_normal_attack", HeroUnit(), HeroUnit(), {HeroUnit()}}}));

    heard.clear();
    system->Battlefield()->StartRound();
    system->Attack(CampType::Player, 2);
    system->Attack(CampType::Enemy, 1);
    // Once the round runs, the hero aims at the monster in cell 0. An enemy's attack fires the key
    // of the unit being hit: the hero is the owner, while the attacker is both the trigger and the
    // only target.
    EXPECT_EQ(heard,
              (std::vector<Heard>{{"on_normal_attack", HeroUnit(), HeroUnit(), {EnemyUnit(0)}},
                                  {"on_hit", HeroUnit(), EnemyUnit(1), {EnemyUnit(1)}}}));
}

TEST_F(BattleSystemFightTest, TheEchoRepeatsTheKeyWithTheFirstAttacksTargets) {
    OpenBattle();
    Wave({Monster("101")});
    BindHero();
    BindEnemies();
    system->Battlefield()->StartRound();
    Listen();
    struct Case {
        float rate;
        CampType camp;
        int index;
        size_t events;
    };
    // Rates of 0 and 100 leave nothing to chance: one event without an echo, two with it.
    const Case cases[] = {
        {0.0f, CampType::Player, 2, 1},
        {100.0f, CampType::Player, 2, 2},
        {0.0f, CampType::Enemy, 0, 1},
        {100.0f, CampType::Enemy, 0, 2},
    };
    for (const Case& c : cases) {
        heard.clear();
        // The rate is set on the attacker and stays there for later cases. The hero still has 100
        // when the enemy attacks with 0, and the single event expected then shows that only the
        // attacker's rate counts.
        system->FindUnit(c.camp, c.index)->SetProperty(PropertyId::ECHO_ATTACK_RATE, c.rate);
        const float hpBefore = EnemyUnit(0)->GetProperty(PropertyId::HP);
        system->Attack(c.camp, c.index);
        ASSERT_EQ(heard.size(), c.events) << "rate " << c.rate;
        // With one event, front and back are the same element, so this tells something only in the
        // cases with rate 100.
        EXPECT_EQ(heard.front(), heard.back()) << "the same key and units";
        // Only the hero's attack lowers the HP measured here, which belongs to the monster. The
        // drop also shows that the recording listener does not stop the attack from landing.
        if (c.camp == CampType::Player) {
            const float hit = hpBefore - EnemyUnit(0)->GetProperty(PropertyId::HP);
            EXPECT_GT(hit, 0.0f);
        }
    }
}

TEST_F(BattleSystemFightTest, AnAttackThatFailsIsLoggedNotRaised) {
    OpenBattle();
    BindHero();
    // Kept in a variable because unregistering needs the same callback again; left behind, it
    // would go on throwing in the shared event system.
    const auto thrower = IMEventSystem::CallBack(
        [](MEventArgs*) -> bool { throw std::runtime_error("broken handler"); });
    MEventSystem::getInstance().register_("on_normal_attack", thrower, 5);
    Log::Capture lines;
    EXPECT_NO_THROW(system->Attack(CampType::Player, 2));
    EXPECT_TRUE(lines.Contains(LogLevel::Error, "broken handler"));
    MEventSystem::getInstance().unregister("on_normal_attack", thrower, 5);
}

TEST_F(BattleSystemFightTest, UnitsAreFoundByCellUntilTheyDie) {
    EXPECT_EQ(system->Player(), nullptr);
    EXPECT_FLOAT_EQ(system->GetPlayerRoleHp(), 0.0f);
    hero->Hp = 250.0f;
    OpenBattle();
    // The empty first entry keeps cell 0 free and puts the monsters in cells 1 and 2.
    Wave({std::nullopt, Monster("101"), Monster("103")});
    EXPECT_EQ(system->FindUnit(CampType::Enemy, 2), EnemyUnit(2));
    EXPECT_EQ(system->FindUnit(CampType::Enemy, 0), nullptr);
    EXPECT_EQ(system->FindUnit(CampType::Player, 1), nullptr);
    EXPECT_FLOAT_EQ(system->GetPlayerRoleHp(), 0.0f) << "unbound: 0 of at least 1";
    BindHero();
    // The result is a fraction of the maximum: 250 of 1000 gives 0.25.
    EXPECT_FLOAT_EQ(system->GetPlayerRoleHp(), 0.25f);

    system->DeadUnit(CampType::Enemy, 1);
    EXPECT_EQ(system->FindUnit(CampType::Enemy, 1), nullptr);
    EXPECT_EQ(system->Battlefield()->GetUnitCount(CampType::Enemy), 1);
    // Killing in a cell already emptied, or in one never filled, must not lower the count again:
    // it goes from 2 to 1 and stays there.
    system->DeadUnit(CampType::Enemy, 1);
    system->DeadUnit(CampType::Enemy, 3);
    EXPECT_EQ(system->Battlefield()->GetUnitCount(CampType::Enemy), 1);
}

}  // namespace
