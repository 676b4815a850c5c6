// Buffs on one unit: when they trigger, reset, update and leave, their timers, the toggle
// condition's balance, and adding by id with a clash strategy.
#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BuffPropertyEffect.h"
#include "battle/ConditionEnemyCount.h"
#include "platform/base/Log.h"

namespace {

using Battle::PropertyId;

class BuffTest : public BattleTest {
protected:
    // A configuration whose one effect adds value to ATTACK while entered.
    static BuffConfigData AttackBonus(float value) {
        BuffConfigData config;
        config.triggerTiming = EventType::Immediate;
        auto effect = std::make_shared<Battle::Buff::PropertyEffect>();
        effect->propertyId = PropertyId::ATTACK;
        effect->value = value;
        config.effects.push_back(effect);
        return config;
    }

    // The condition holds at exactly this many enemies, not at this many or more;
    // EveryConditionMustHoldForATrigger depends on that when a second enemy arrives.
    static std::shared_ptr<Battle::Condition::EnemyCount> EnemyCount(int32_t count) {
        auto condition = std::make_shared<Battle::Condition::EnemyCount>();
        condition->count = count;
        return condition;
    }
};

TEST_F(BuffTest, ABuffThatTriggersAtNoneTriggersOnceWhileBeingAddedBeforeItIsInTheGroup) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    std::vector<bool> inGroup;
    BuffConfigData config;
    config.triggerTiming = EventType::None;
    // The effect looks into the group while it runs. It records false because the trigger comes
    // before the buff is put in the list, so an effect at this timing cannot find its own buff
    // there.
    config.effects.push_back(std::make_shared<FnEffect>(
        [&](Battlefield*, IUnit* unit, BuffData* buff) {
            inGroup.push_back(unit->BuffGroup()->Contains(buff));
        }));

    std::shared_ptr<BuffData> buff = AddBuff(hero, config);
    EXPECT_EQ(inGroup, std::vector<bool>{false});
    EXPECT_TRUE(hero.BuffGroup()->Contains(buff.get()));
    EXPECT_EQ(buff->MaxTriggerCount(), 1);
}

TEST_F(BuffTest, AMaxTriggerCountOfTwoTriggersTwiceThenNotUntilItsResetTiming) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    int triggers = 0;
    BuffConfigData config;
    config.triggerTiming = EventType::CalcDamage;
    config.resetTiming = EventType::RoundStart;
    config.maxTriggerCount = 2;
    config.effects.push_back(
        std::make_shared<FnEffect>([&](Battlefield*, IUnit*, BuffData*) { ++triggers; }));
    std::shared_ptr<BuffData> buff = AddBuff(hero, config);
    buff->SetLayer(4);

    // Three events meet a limit of two, so the last one does nothing. The RoundStart event resets
    // the count along with the 4 layers, and the next CalcDamage triggers for the third time in
    // all.
    for (int i = 0; i < 3; ++i) battle.OnTriggerEvent(EventType::CalcDamage, &hero);
    EXPECT_EQ(triggers, 2);
    battle.OnTriggerEvent(EventType::RoundStart, &hero);
    EXPECT_EQ(buff->Layer(), 0) << "a reset also clears the layers";
    battle.OnTriggerEvent(EventType::CalcDamage, &hero);
    EXPECT_EQ(triggers, 3);
}

TEST_F(BuffTest, EveryConditionMustHoldForATrigger) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    int triggers = 0;
    BuffConfigData config;
    config.triggerTiming = EventType::Attack;
    config.conditions = {EnemyCount(1), EnemyCount(1)};
    config.effects.push_back(
        std::make_shared<FnEffect>([&](Battlefield*, IUnit*, BuffData*) { ++triggers; }));
    AddBuff(hero, config);

    // With no enemy the conditions fail, with one they hold and the count becomes 1. The second
    // enemy makes them fail again, so the last event leaves the count unchanged.
    battle.OnTriggerEvent(EventType::Attack, &hero);
    EXPECT_EQ(triggers, 0);
    Unit(CampType::Enemy, "monster");
    battle.OnTriggerEvent(EventType::Attack, &hero);
    EXPECT_EQ(triggers, 1);
    Unit(CampType::Enemy, "second");
    battle.OnTriggerEvent(EventType::Attack, &hero);
    EXPECT_EQ(triggers, 1);
}

TEST_F(BuffTest, ADisposableBuffLeavesAtTheNextUpdateAndTheBuffAfterItIsStillUpdated) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    BuffConfigData disposable = AttackBonus(5.0f);
    disposable.isDisposable = true;
    hero.SetProperty(PropertyId::ATTACK, 100.0f);
    // Two disposable buffs stand side by side in front of a lasting one, so one update has to
    // remove both without skipping the entry that moves up. Attack goes from 100 + 5 + 5 + 1 = 111
    // down to 101 as each takes its own bonus back.
    AddBuff(hero, disposable, 1);
    AddBuff(hero, disposable, 2);
    AddBuff(hero, AttackBonus(1.0f), 3);
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 111.0f);

    battle.StartRound();
    Frame(0.1f);
    ASSERT_EQ(hero.BuffGroup()->BuffList().size(), 1u);
    EXPECT_EQ(hero.BuffGroup()->BuffList()[0]->Id(), 3);
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 101.0f);
}

TEST_F(BuffTest, TheToggleConditionKeepsEveryEnterBalancedByOneRemove) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& monster = Unit(CampType::Enemy, "monster");
    hero.SetProperty(PropertyId::ATTACK, 100.0f);
    BuffConfigData config = AttackBonus(10.0f);
    config.toggleCondition = EnemyCount(1);
    std::shared_ptr<BuffData> buff = AddBuff(hero, config);
    battle.StartRound();
    EXPECT_TRUE(buff->ToggleConditionState()) << "the enter at add counts as on";

    Frame(0.1f);  // the condition holds: nothing is entered twice
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 110.0f);
    battle.RemoveUnit(&monster);
    Frame(0.1f);
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 100.0f);
    // The bonus was already taken back when the enemy left. Removing the buff in the off state
    // must not subtract 10 again, which would leave 90.
    hero.BuffGroup()->Remove(buff.get());
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 100.0f) << "no second remove while off";

    std::shared_ptr<BuffData> again = AddBuff(hero, config);
    // The enemy comes and goes between two frames, and the condition is checked only in an update,
    // so this visit changes nothing. The next frame finds no enemy and switches off; the one after
    // the enemy's return enters once more, giving 110 and not 120.
    battle.AddUnit(&monster);
    battle.RemoveUnit(&monster);
    Frame(0.1f);
    battle.AddUnit(&monster);
    Frame(0.1f);
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 110.0f);
    hero.BuffGroup()->Remove(again.get());
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 100.0f);
}

TEST_F(BuffTest, AnIntervalTriggersOnTheBattleTimersAndRemovalStopsBothTimers) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    int triggers = 0;
    BuffConfigData config;
    config.triggerTiming = EventType::Immediate;
    config.triggerIntervalTime = 0.5f;
    config.duration = 10.0f;
    config.effects.push_back(
        std::make_shared<FnEffect>([&](Battlefield*, IUnit*, BuffData*) { ++triggers; }));
    std::shared_ptr<BuffData> buff = AddBuff(hero, config);
    // The timer ids are copied while both timers run, so that the timers can still be looked up
    // after the removal.
    const uint32_t expiry = buff->ExpiryTimerId();
    const uint32_t interval = buff->IntervalTimerId();
    EXPECT_NE(expiry, 0u);
    EXPECT_NE(interval, 0u);
    EXPECT_EQ(buff->Duration(), 10.0f);

    battle.StartRound();
    // Four frames of 0.25 s make one second, which holds two intervals of 0.5 s. The eight frames
    // after the removal would hold four more, so an interval timer left running would show in the
    // count.
    Frames(4, 0.25f);
    EXPECT_EQ(triggers, 2);
    hero.BuffGroup()->Remove(buff.get());
    EXPECT_EQ(battle.Timer().Find(expiry), nullptr);
    EXPECT_EQ(battle.Timer().Find(interval), nullptr);
    Frames(8, 0.25f);
    EXPECT_EQ(triggers, 2);
    EXPECT_TRUE(buff->IsRemoved());
}

TEST_F(BuffTest, ABuffExpiresAtTheFirstCheckAtOrAfterItsDuration) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    struct Case {
        float duration;
        int framesKept;  // frames of 0.5 s after which the buff is still there
    };
    // Checks come every second of battle time: 2 s goes at the check of 2 s, 2.5 s at that of 3 s.
    for (const Case& c : {Case{2.0f, 3}, Case{2.5f, 5}, Case{0.5f, 1}}) {
        BuffConfigData config;
        config.triggerTiming = EventType::Immediate;
        config.duration = c.duration;
        std::shared_ptr<BuffData> buff = AddBuff(hero, config);
        battle.StartRound();
        Frames(c.framesKept, 0.5f);
        EXPECT_FALSE(buff->IsRemoved()) << c.duration;
        Frame(0.5f);
        EXPECT_TRUE(buff->IsRemoved()) << c.duration;
        battle.EndRound();
    }
}

TEST_F(BuffTest, APauseStopsTheExpiryChecksAndARunOutBuffGoesAtTheFirstCheckAfterIt) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    BuffConfigData config;
    config.triggerTiming = EventType::Immediate;
    config.duration = 1.0f;
    std::shared_ptr<BuffData> buff = AddBuff(hero, config);
    battle.StartRound();
    battle.SetIsPause(true);
    // The pause lasts far longer than the duration of 1 s, yet no check runs in it. After it, half
    // a second is too early for a check and the second half brings the one that removes the buff.
    Frames(10, 0.5f);  // five seconds of game time, none of battle time
    EXPECT_FALSE(buff->IsRemoved());

    battle.SetIsPause(false);
    Frame(0.5f);
    EXPECT_FALSE(buff->IsRemoved());
    Frame(0.5f);
    EXPECT_TRUE(buff->IsRemoved());
}

TEST_F(BuffTest, AResetStopsTheExpiryAndTheIntervalForGood) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    int triggers = 0;
    BuffConfigData config;
    config.triggerTiming = EventType::Immediate;
    config.resetTiming = EventType::RoundEnd;
    config.duration = 1.0f;
    config.triggerIntervalTime = 1.0f;
    config.effects.push_back(
        std::make_shared<FnEffect>([&](Battlefield*, IUnit*, BuffData*) { ++triggers; }));
    std::shared_ptr<BuffData> buff = AddBuff(hero, config);
    // Ending the round raises RoundEnd, which resets the buff and clears both timer ids to 0.
    // Nothing starts them again: after ten more seconds the buff is still in place and has never
    // triggered.
    battle.EndRound();  // the reset timing
    EXPECT_EQ(buff->ExpiryTimerId(), 0u);
    EXPECT_EQ(buff->IntervalTimerId(), 0u);
    EXPECT_EQ(battle.Timer().Count(), 0u);

    battle.StartRound();
    Frames(10, 1.0f);
    EXPECT_FALSE(buff->IsRemoved());
    EXPECT_EQ(triggers, 0);
}

TEST_F(BuffTest, IsAbnormalMeansABuffWithAnIdAbove12000) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    // The bound itself is excluded: 12000 is an ordinary buff, and 12001 is the first id that
    // makes the unit abnormal.
    hero.BuffGroup()->AddBuff(BuffGroup::Create(12000, "blessing", &hero, BuffSource::Default));
    EXPECT_FALSE(hero.IsAbnormal());
    hero.BuffGroup()->AddBuff(BuffGroup::Create(12001, "Burn", &hero, BuffSource::Skill));
    EXPECT_TRUE(hero.IsAbnormal());
    EXPECT_TRUE(hero.BuffGroup()->IsAbnormalState(AbnormalStateType::Burn));
}

class BuffByIdTest : public BuffTest {
protected:
    void SetUp() override {
        BuffTest::SetUp();
        UseAssetFolder();
        // The buff's configuration is read from an asset named after its id. Of the ids these
        // tests use, just 500 gets a file, which is what lets 501 stand for an unknown buff.
        WriteAsset("Buffs/500.json", R"({"triggerTiming": "Immediate", "effects": [
            {"kind": "Buff.PropertyEffect", "propertyId": "ATTACK", "value": 5}]})");
    }
};

TEST_F(BuffByIdTest, ClashStrategyTwoReplacesTheBuffAndOtherStrategiesStackLayers) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    hero.SetProperty(PropertyId::ATTACK, 100.0f);
    BuffData* first = hero.BuffGroup()->AddBuff(500, "战意", 2, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Layer(), 2);
    EXPECT_EQ(first->Source(), BuffSource::Default);
    // Strategy 0 finds the buff already there and adds its layer to it: 2 + 1 = 3, with the same
    // object returned. The effects do not enter again, so attack stays at 105 instead of 110.
    EXPECT_EQ(hero.BuffGroup()->AddBuff(500, "战意", 1, 0), first);
    EXPECT_EQ(first->Layer(), 3);
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 105.0f);

    // Holding a shared pointer keeps the old buff alive after the group drops it, so its removed
    // state can be read. The new buff starts with its own layer of 1, and attack ends at 105
    // because 5 is taken back and 5 added.
    const std::shared_ptr<BuffData> old = hero.BuffGroup()->BuffList()[0];
    BuffData* replaced = hero.BuffGroup()->AddBuff(500, "战意", 1, BuffGroup::kClashReplace);
    EXPECT_TRUE(old->IsRemoved()) << "the old buff's remove effects ran";
    ASSERT_EQ(hero.BuffGroup()->BuffList().size(), 1u);
    EXPECT_EQ(hero.BuffGroup()->BuffList()[0].get(), replaced);
    EXPECT_EQ(replaced->Layer(), 1);
    EXPECT_EQ(replaced->Name(), "战意");
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 105.0f);
}

TEST_F(BuffByIdTest, AnIdWithoutAnAssetAddsNothing) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    platform::Log::Capture log;
    // An id with no asset gives null, so callers have to check the result before using it. The
    // group stays unchanged and the error log names the path that was looked for.
    EXPECT_EQ(hero.BuffGroup()->AddBuff(501, "none", 1, 0), nullptr);
    EXPECT_TRUE(hero.BuffGroup()->BuffList().empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Buffs/501.json"));
}

}  // namespace
