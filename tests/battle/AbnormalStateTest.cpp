// Abnormal states: giving them (stacking, immunity, duration), the shipped poison, and a dead
// unit's buffs leaving with it.
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BuffPropertyEffect.h"

namespace {

using Battle::PropertyId;

// Gives units abnormal states through the battle, then checks what their buff group holds, which
// events they hear and how stepped battle time ticks, expires or removes the buffs. States are
// read back by numeric buff id, such as 12006 for Weak and 12002 for Toxin. Where ticks or expiry
// matter, the round is started first and frames of one second are stepped, so the expected results
// follow from the number of frames.
class AbnormalStateTest : public BattleTest {
protected:
    // Weak with an effect that counts its enters in ATTACK.
    static void WriteCountingWeak() {
        UseAssetFolder();
        // Each run of the enter effects adds 1 to ATTACK, so the property serves as the counter.
        // The duration of 99 differs from every duration the tests give, so its use would show.
        WriteAsset("Buffs/12006.json", R"({"triggerTiming": "Immediate", "duration": 99,
            "effects": [{"kind": "Buff.PropertyEffect", "propertyId": "ATTACK", "value": 1}]})");
    }
};

TEST_F(AbnormalStateTest, AStateGivenTwiceStacksLayersAndDurationWithOneNewAndOneSameEvent) {
    WriteCountingWeak();
    FakeUnit& hero = Unit(CampType::Player, "hero");
    std::vector<std::string> log;
    Listen(hero, log, {EventType::AddNewAbnormal, EventType::AddSameAbnormal});

    battle.AddAbnormalState(AbnormalStateType::Weak, &hero, 3.0f, 1);
    // Layers add up to 1 + 2 = 3 and durations to 3 + 2 = 5 seconds.
    battle.AddAbnormalState(AbnormalStateType::Weak, &hero, 2.0f, 2);

    BuffData* state = hero.BuffGroup()->Get(12006);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Layer(), 3);
    EXPECT_EQ(state->Duration(), 5.0f) << "the asset's own duration is not used";
    EXPECT_EQ(state->Name(), "Weak");
    EXPECT_EQ(state->Source(), BuffSource::Skill);
    EXPECT_EQ(log, (std::vector<std::string>{"hero:AddNewAbnormal", "hero:AddSameAbnormal"}));
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 1.0f) << "the enter effects ran once";

    // The added duration postpones the expiry: checks at 1, 2, ... s of battle time.
    battle.StartRound();
    // At 4 s the state has outlived its first 3 s but not the summed 5 s; the next frame reaches 5
    // and removes it.
    Frames(4, 1.0f);
    EXPECT_TRUE(hero.BuffGroup()->IsHasBuff(12006));
    Frame(1.0f);
    EXPECT_FALSE(hero.BuffGroup()->IsHasBuff(12006));
}

TEST_F(AbnormalStateTest, AStateWithoutDurationNeverExpiresEvenWhenDurationIsAddedLater) {
    WriteCountingWeak();
    FakeUnit& hero = Unit(CampType::Player, "hero");
    battle.AddAbnormalState(AbnormalStateType::Weak, &hero, 0.0f, 1);
    // Adds 5 s but no layer. The state began without an expiry timer, and the id of 0 shows that
    // none is made now.
    battle.AddAbnormalState(AbnormalStateType::Weak, &hero, 5.0f, 0);
    EXPECT_EQ(hero.BuffGroup()->Get(12006)->ExpiryTimerId(), 0u);
    battle.StartRound();
    Frames(20, 1.0f);
    EXPECT_TRUE(hero.BuffGroup()->IsHasBuff(12006));
}

TEST_F(AbnormalStateTest, ImmuneAndDeadUnitsGetNoStateAndHearNothing) {
    FakeUnit& immune = Unit(CampType::Player, "immune");
    FakeUnit& dead = Unit(CampType::Enemy, "dead", 0.0f);
    immune.SetIsFreeAbnormal(true);
    std::vector<std::string> log;
    Listen(immune, log, {EventType::AddNewAbnormal, EventType::AddSameAbnormal});

    immune.Frozen();
    battle.AddAbnormalState(AbnormalStateType::Toxin, &dead, 3.0f, 1);
    EXPECT_FALSE(immune.BuffGroup()->IsHasBuff(12003));
    EXPECT_FALSE(dead.BuffGroup()->IsHasBuff(12002));
    EXPECT_TRUE(log.empty());
}

TEST_F(AbnormalStateTest, TheShippedPoisonLosesALayerEveryThirdTickAndLeavesAtNone) {
    FakeUnit& hero = Unit(CampType::Player, "hero", 250.0f);
    battle.StartRound();
    // With a duration of 0, only the loss of both layers can end the poison.
    battle.AddAbnormalState(AbnormalStateType::Toxin, &hero, 0.0f, 2);
    EXPECT_EQ(view.buffEffects, std::vector<std::string>{"Poison:on"});

    Frames(6, 1.0f);
    std::vector<int32_t> ticks;
    // Two layers take 250 * 0.02 = 5 for three ticks; one layer takes 2.5, rounded up to 3, for
    // three more.
    for (const DamageInfo& damage : view.damages) ticks.push_back(damage.Damage);
    // 2 % then 1 % of 250, rounded up.
    EXPECT_EQ(ticks, (std::vector<int32_t>{5, 5, 5, 3, 3, 3}));
    EXPECT_FALSE(hero.BuffGroup()->IsHasBuff(12002));
    EXPECT_EQ(view.buffEffects, (std::vector<std::string>{"Poison:on", "Poison:off"}));
    // Three further seconds would expose a tick timer that outlived the buff.
    Frames(3, 1.0f);
    EXPECT_EQ(view.damages.size(), 6u);
}

TEST_F(AbnormalStateTest, ADeadUnitLeavesWithItsBuffsAndTheViewHearsNothingOfIt) {
    FakeUnit& monster = Unit(CampType::Enemy, "monster");
    // Set before the bonus of 10, so a return to exactly 50 proves the bonus was taken back.
    monster.SetProperty(PropertyId::ATTACK, 50.0f);
    BuffConfigData bonus;
    bonus.triggerTiming = EventType::Immediate;
    auto effect = std::make_shared<Battle::Buff::PropertyEffect>();
    effect->propertyId = PropertyId::ATTACK;
    effect->value = 10.0f;
    bonus.effects.push_back(effect);
    AddBuff(monster, bonus);
    battle.StartRound();
    battle.AddAbnormalState(AbnormalStateType::Toxin, &monster, 10.0f, 3);
    // Drops the poison's own "on" entry, leaving only what the death itself might send.
    view.buffEffects.clear();

    monster.SetProperty(PropertyId::HP, 0.0f);
    battle.DeadUnit(&monster);
    EXPECT_TRUE(monster.BuffGroup()->BuffList().empty());
    EXPECT_EQ(monster.GetProperty(PropertyId::ATTACK), 50.0f) << "the remove effects ran";
    EXPECT_EQ(battle.Timer().Count(), 0u) << "no timer fires for the unit any more";
    EXPECT_TRUE(view.buffEffects.empty());
    // The view is still attached, so the empty list above is not due to a detached view.
    EXPECT_EQ(battle.View(), &view);
}

}  // namespace
