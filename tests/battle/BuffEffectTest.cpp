// The buff effects: the shipped abnormal states (poison, dodge layers, reflection, the attack
// stops and their visuals) and the effects that change records, properties and skills.
#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BuffAddAbnormalEffect.h"
#include "battle/BuffAttackEffect.h"
#include "battle/BuffDamageEffect.h"
#include "battle/BuffDoDamage.h"
#include "battle/BuffPropertyBindEffect.h"
#include "battle/BuffSkillDmgPerEffect.h"
#include "battle/BuffUpgradeSkillLevel.h"
#include "battle/BuffWeakEffect.h"
#include "battle/ICondition.h"
#include "battle/SkillData.h"
#include "platform/base/Log.h"

namespace {

using Battle::PropertyId;

// A toggle condition the test switches: its clones read the same switch.
class SwitchCondition : public BehaviourKind<SwitchCondition, ICondition> {
public:
    // Only the address is kept, so the bool has to outlive the buff that was given this condition.
    // The tests use a local bool and remove the toggled buff before that local goes out of scope.
    explicit SwitchCondition(const bool* on) : _on(on) {}
    bool GetResult(Battlefield*, IUnit*) override { return *_on; }

private:
    const bool* _on;
};

class BuffEffectTest : public BattleTest {
protected:
    // A buff of one effect, triggered only when a test asks (OnTriggerBuff).
    std::shared_ptr<BuffData> AddEffect(IUnit& unit, std::shared_ptr<IBuffEffect> effect,
                                        const bool* toggle = nullptr, int32_t id = 500) {
        // Immediate is the timing the tests use when no battle event should trigger the buff.
        // Effects that act on entering still run when the buff is added; the others wait for
        // OnTriggerBuff, which finds the buff by the default id 500.
        BuffConfigData config;
        config.triggerTiming = EventType::Immediate;
        config.effects.push_back(std::move(effect));
        if (toggle != nullptr) config.toggleCondition = std::make_shared<SwitchCondition>(toggle);
        return AddBuff(unit, config, id);
    }

    // Collects the amounts in the order the view received them. A dodged damage is in the list
    // too, as 0, so positions here match those in view.damages.
    std::vector<int32_t> Damages() const {
        std::vector<int32_t> amounts;
        for (const DamageInfo& damage : view.damages) amounts.push_back(damage.Damage);
        return amounts;
    }
};

TEST_F(BuffEffectTest, TwoLayersOfPoisonTickThreeTimesAtTwoLayersThreeTimesAtOneThenGo) {
    FakeUnit& hero = Unit(CampType::Player, "hero", 400.0f);
    battle.StartRound();
    // The 0 duration sets no expiry: the layers alone decide when the poison ends. Of 400 blood,
    // two layers take 400 * 2 / 100 = 8 a tick and one layer takes 4. After three ticks at each
    // layer count the buff is gone, which six of the eight one-second frames cover.
    battle.AddAbnormalState(AbnormalStateType::Toxin, &hero, 0.0f, 2);

    Frames(8, 1.0f);
    EXPECT_EQ(Damages(), (std::vector<int32_t>{8, 8, 8, 4, 4, 4})) << "2 % then 1 % of 400";
    for (const DamageInfo& damage : view.damages) {
        EXPECT_EQ(damage.Source, DamageSource::Buff);
        EXPECT_EQ(damage.SourceUnit, nullptr);
    }
    EXPECT_FALSE(hero.BuffGroup()->IsHasBuff(12002));
    EXPECT_EQ(view.buffEffects, (std::vector<std::string>{"Poison:on", "Poison:off"}));
}

// Each dodge uses up one layer, and the buff leaves with the last one. With 2 layers the monster's
// first two hits of 9 become 0 and the third lands in full. The hero's two hits of 7 come first,
// to show that dealing damage costs no layer.
TEST_F(BuffEffectTest, ReplacementDodgesItsLayersOfDamagesToItsCarrierAndNeverItsOwn) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& monster = Unit(CampType::Enemy, "monster");
    battle.StartRound();
    battle.AddAbnormalState(AbnormalStateType::Replacement, &hero, 0.0f, 2);

    battle.Damage(&hero, &monster, 7, DamageSource::Skill);
    battle.Damage(&hero, &monster, 7, DamageSource::Attack);
    EXPECT_EQ(hero.BuffGroup()->Get(12007)->Layer(), 2) << "the carrier's own damages hit";

    battle.Damage(&monster, &hero, 9, DamageSource::Skill);
    battle.Damage(&monster, &hero, 9, DamageSource::Skill);
    EXPECT_FALSE(hero.BuffGroup()->IsHasBuff(12007));
    battle.Damage(&monster, &hero, 9, DamageSource::Skill);

    // Dodged damages are still reported to the view, so there are five records: two dealt by the
    // hero, two dodged and one that hits.
    ASSERT_EQ(view.damages.size(), 5u);
    EXPECT_EQ(Damages(), (std::vector<int32_t>{7, 7, 0, 0, 9}));
    EXPECT_TRUE(view.damages[2].isDodge);
    EXPECT_TRUE(view.damages[3].isDodge);
    EXPECT_FALSE(view.damages[4].isDodge);
}

TEST_F(BuffEffectTest, ReplacementLeavesPoisonAlone) {
    FakeUnit& hero = Unit(CampType::Player, "hero", 300.0f);
    battle.StartRound();
    battle.AddAbnormalState(AbnormalStateType::Replacement, &hero, 0.0f, 1);
    // One per cent of 300 is 3, and it lands although a dodge layer is available. The buff must
    // still be there afterwards, because its single layer would have been used up by a dodge.
    battle.DamageToxin(&hero, 1);
    EXPECT_EQ(Damages(), std::vector<int32_t>{3});
    EXPECT_TRUE(hero.BuffGroup()->IsHasBuff(12007));
}

TEST_F(BuffEffectTest, BacklightSendsTheComputedDamageBackOnce) {
    FakeUnit& hero = Unit(CampType::Player, "hero", 300.0f);
    FakeUnit& monster = Unit(CampType::Enemy, "monster");
    battle.StartRound();
    battle.AddAbnormalState(AbnormalStateType::Backlight, &monster, 0.0f, 0);
    // The hero's damages grow by half: the computed damage, not the requested one, goes back.
    hero.scaleDamage = [](const DamageInfo& record) { return record.baseDmg * 3 / 2; };

    battle.Damage(&hero, &monster, 10, DamageSource::Skill);
    ASSERT_EQ(view.damages.size(), 2u);
    EXPECT_EQ(view.damages[0].Damage, 15);
    EXPECT_EQ(view.damages[1].DmgUnit, &hero);
    EXPECT_EQ(view.damages[1].SourceUnit, &monster);
    EXPECT_EQ(view.damages[1].Source, DamageSource::Skill) << "the record's own source";
    EXPECT_EQ(view.damages[1].Damage, 15);
    EXPECT_TRUE(view.damages[1].isReflection);

    // Poison has no source unit and raises no damage events: nothing goes back.
    battle.DamageToxin(&monster, 5);
    // The third record is the poison tick itself. A reflection of it would have made a fourth.
    EXPECT_EQ(view.damages.size(), 3u);
}

TEST_F(BuffEffectTest, TwoBacklightCarriersHittingEachOtherStopAfterOneReflection) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& monster = Unit(CampType::Enemy, "monster");
    battle.StartRound();
    battle.AddAbnormalState(AbnormalStateType::Backlight, &hero, 0.0f, 0);
    battle.AddAbnormalState(AbnormalStateType::Backlight, &monster, 0.0f, 0);

    // The 6 goes to the monster, whose Backlight sends it back to the hero. The hero carries
    // Backlight too, but a damage marked as a reflection is not reflected again, so the exchange
    // ends at two records instead of recursing.
    battle.Damage(&hero, &monster, 6, DamageSource::Skill);
    ASSERT_EQ(view.damages.size(), 2u);
    EXPECT_EQ(view.damages[1].DmgUnit, &hero);
    // This is read after the reflection has run: the mark belongs to the damage sent back and must
    // not show on the one that caused it.
    EXPECT_FALSE(view.damages[0].isReflection);

    // The next damage on the reused record is not taken for a reflection.
    battle.Damage(&monster, &hero, 4, DamageSource::Skill);
    ASSERT_EQ(view.damages.size(), 4u);
    EXPECT_EQ(view.damages[3].DmgUnit, &monster);
}

// One attack-stopping state with its expected results. The visual is the name the view records
// before \":on\" and \":off\", and attackTimerResets is the count expected on the unit right after
// the state is first added: 1 for Frozen and Vertigo, 0 for Silent.
struct StopCase {
    AbnormalStateType state;
    const char* visual;
    int attackTimerResets;
};

TEST_F(BuffEffectTest, FrozenSilentAndVertigoStopAndResumeAttacksAndShowTheirVisualOnce) {
    for (const StopCase& c : {StopCase{AbnormalStateType::Frozen, "Frozen", 1},
                              StopCase{AbnormalStateType::Silent, "Silent", 0},
                              StopCase{AbnormalStateType::Vertigo, "Vertigo", 1}}) {
        SCOPED_TRACE(c.visual);
        // The cases share one battle, so each starts with an empty view and its own hero, and ends
        // by closing the round and removing that hero. Otherwise records of an earlier state would
        // be counted in the next one.
        view = RecordingView();
        FakeUnit& hero = Unit(CampType::Player, "hero");
        battle.StartRound();
        battle.AddAbnormalState(c.state, &hero, 2.0f, 0);
        EXPECT_EQ(view.attackBehaviors, std::vector<bool>{true});
        EXPECT_EQ(view.buffEffects, std::vector<std::string>{std::string(c.visual) + ":on"});
        EXPECT_EQ(hero.attackTimerResets, c.attackTimerResets);

        // Adding the state again while it runs must not send a second stop or show the visual
        // twice. The 0 duration given here does not make it permanent either: the first 2 seconds
        // still end it within the three frames.
        battle.AddAbnormalState(c.state, &hero, 0.0f, 0);
        Frames(3, 1.0f);
        EXPECT_FALSE(hero.BuffGroup()->IsHasBuff(static_cast<int32_t>(c.state)));
        EXPECT_EQ(view.attackBehaviors, (std::vector<bool>{true, false}));
        EXPECT_EQ(view.buffEffects, (std::vector<std::string>{std::string(c.visual) + ":on",
                                                              std::string(c.visual) + ":off"}));
        battle.EndRound();
        battle.RemoveUnit(&hero);
    }
}

TEST_F(BuffEffectTest, AFreezeEndingInsideAStunSendsNoResumeTheStunsEndDoes) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    battle.StartRound();
    battle.AddAbnormalState(AbnormalStateType::Vertigo, &hero, 4.0f, 0);
    // The freeze enters while the stun of 4 seconds is running, so two states hold the attacks at
    // once. Each sends its own stop, but a resume may be sent only when no stopping state is left.
    hero.Frozen();
    EXPECT_EQ(view.attackBehaviors, (std::vector<bool>{true, true})) << "a stop at each enter";

    // After two seconds the freeze (12003) is gone and the stun (12005) still holds, so the list
    // of stops stays unchanged. Three more seconds take the stun past its end, and that is when
    // the single false, the resume, arrives.
    Frames(2, 1.0f);
    EXPECT_FALSE(hero.BuffGroup()->IsHasBuff(12003));
    EXPECT_EQ(view.attackBehaviors, (std::vector<bool>{true, true}));
    Frames(3, 1.0f);
    EXPECT_FALSE(hero.BuffGroup()->IsHasBuff(12005));
    EXPECT_EQ(view.attackBehaviors, (std::vector<bool>{true, true, false}));
}

TEST_F(BuffEffectTest, VertigoRestartsEveryCooldownAndLogsItsStartAndEnd) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    battle.AddSkill(&hero, 10000, 0, 1);
    ASSERT_NE(hero.SkillGroup()->GetByIndex(0), nullptr);
    EXPECT_FALSE(hero.SkillGroup()->GetByIndex(0)->IsInCd());
    battle.StartRound();

    // The capture has to exist before the state is added, because the start message is written
    // while the stun enters. The end message is written when the 1.5 seconds have run out, within
    // the two frames below.
    platform::Log::Capture log;
    battle.AddAbnormalState(AbnormalStateType::Vertigo, &hero, 1.5f, 0);
    EXPECT_TRUE(hero.SkillGroup()->GetByIndex(0)->IsInCd());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "眩晕 name- hero  time- 1.5"));
    // A stunned unit may still use a ready slot skill: only freeze and silence refuse.
    hero.SkillGroup()->Refresh();
    EXPECT_TRUE(battle.TryUseSkill(&hero, 0, true));

    Frames(2, 1.0f);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "眩晕结束 name- hero"));
}

// The effect must remember the amount it took and give back exactly that, not work it out again
// from the present attack. From 105 at 30 % it takes floor(31.5) = 31 and leaves 74. After a gain
// of 10 the value is 84, and switching off gives 84 + 31 = 115.
TEST_F(BuffEffectTest, WeakGivesBackWhatItTookWhateverAttackDidAlsoAcrossAToggle) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    hero.SetProperty(PropertyId::ATTACK, 105.0f);
    battle.StartRound();
    bool on = true;
    auto weak = std::make_shared<Battle::Buff::WeakEffect>();
    weak->attackPer = 30;
    std::shared_ptr<BuffData> buff = AddEffect(hero, weak, &on);
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 74.0f) << "floor(31.5) taken";

    Frame(0.1f);
    hero.AddProperty(PropertyId::ATTACK, 10.0f);
    on = false;
    Frame(0.1f);
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 115.0f) << "31 back, not 30 % of 84";

    // Attack is set back to 105 so that the second enter takes 31 again. The loss of 50 then
    // leaves 24, and removal must return 24 + 31 = 55, which shows that the amount is remembered
    // anew at each enter.
    hero.SetProperty(PropertyId::ATTACK, 105.0f);
    on = true;
    Frame(0.1f);
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 74.0f);
    hero.AddProperty(PropertyId::ATTACK, -50.0f);
    hero.BuffGroup()->Remove(buff.get());
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 55.0f);
    EXPECT_EQ(view.buffEffects,
              (std::vector<std::string>{"Weak:on", "Weak:off", "Weak:on", "Weak:off"}));
}

TEST_F(BuffEffectTest, TheShippedWeakTakesAFifthOfAttack) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    hero.SetProperty(PropertyId::ATTACK, 50.0f);
    // The configuration comes with the state here, not from the test: 20 % of 50 is 10, taken as
    // soon as the state is added, without a round being started. Removing the buff by its id 12006
    // returns the 10.
    battle.AddAbnormalState(AbnormalStateType::Weak, &hero, 0.0f, 0);
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 40.0f);
    hero.BuffGroup()->Remove(12006);
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 50.0f);
}

TEST_F(BuffEffectTest, TheShippedBurnIsAVisualOnly) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    battle.StartRound();
    battle.AddAbnormalState(AbnormalStateType::Burn, &hero, 2.0f, 1);
    Frames(3, 1.0f);
    EXPECT_FALSE(hero.BuffGroup()->IsHasBuff(12001));
    EXPECT_EQ(view.buffEffects, (std::vector<std::string>{"Fire:on", "Fire:off"}));
    EXPECT_TRUE(view.damages.empty()) << "burning deals no damage of its own";
    EXPECT_TRUE(view.attackBehaviors.empty());
}

TEST_F(BuffEffectTest, AttackEffectAtAttackBeforeReshapesTheAttack) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& monster0 = Unit(CampType::Enemy, "monster0");
    FakeUnit& monster1 = Unit(CampType::Enemy, "monster1");
    auto effect = std::make_shared<Battle::Buff::AttackEffect>();
    // The attack count is added to the requested one: the attack asks for 1 pass and gets 2, so
    // each monster records two effects. Group widens the attack to both monsters, and dmgPer 70
    // ends up in the attack's own record.
    effect->attackCount = 1;
    effect->attackDamageType = AttackDamageType::Group;
    effect->dmgPer = 70;
    BuffConfigData config;
    config.triggerTiming = EventType::AttackBefore;
    config.effects.push_back(effect);
    AddBuff(hero, config);
    battle.StartRound();

    EXPECT_EQ(Names(battle.Attack(&hero, 100, 1)),
              (std::vector<std::string>{"monster0", "monster1"}));
    EXPECT_EQ(monster0.effects.size(), 2u) << "one pass more";
    EXPECT_EQ(monster1.effects.size(), 2u);
    EXPECT_EQ(battle.AttackInfo().dmgPer, 70);
    EXPECT_EQ(battle.AttackInfo().targetType, SelectTargetType::Enemy) << "Default leaves it";
}

// One setup of the damage effect and the changes it should make. The reduction and additional at
// the end are what the effect adds, not the final values in the record; the label names the case
// when a check fails.
struct DamageCase {
    const char* label;
    int32_t reductionPer;
    bool isEnemyCount;
    int enemies;
    int32_t additionalPropertyPer;
    float property;
    int32_t reduction;
    int32_t additional;
};

TEST_F(BuffEffectTest, TheDamageEffectAddsToTheCurrentRecord) {
    // By enemy count, the reduction is the percentage times the enemies: 10 * 3 = 30, and 0 with
    // none. Otherwise it is the plain 10. The additional damage is a share of the property cut to
    // a whole number, so 50 % of 9 is 4.5 and gives 4, while 50 % of 1 gives 0.
    const DamageCase cases[] = {
        {"3 enemies", 10, true, 3, 0, 0.0f, 30, 0},
        {"no enemies", 10, true, 0, 0, 0.0f, 0, 0},
        {"not by enemy count", 10, false, 3, 0, 0.0f, 10, 0},
        {"half of 1 is nothing", 0, true, 0, 50, 1.0f, 0, 0},
        {"half of 9 is 4", 0, true, 0, 50, 9.0f, 0, 4},
        {"negative values add nothing", -10, false, 0, -50, 9.0f, 0, 0},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets a battlefield of its own, because the enemies on the field are part of
        // the calculation and units left from an earlier case would change the result.
        Battlefield field;
        FakeUnit hero(&field, CampType::Player, "hero");
        field.AddUnit(&hero);
        std::vector<std::unique_ptr<FakeUnit>> enemies;
        for (int i = 0; i < c.enemies; ++i) {
            enemies.push_back(std::make_unique<FakeUnit>(&field, CampType::Enemy, "m", 0.0f));
            field.AddUnit(enemies.back().get());
        }
        hero.SetProperty(PropertyId::LUCKY, c.property);
        auto effect = std::make_shared<Battle::Buff::DamageEffect>();
        effect->reductionPer = c.reductionPer;
        effect->isEnemyCount = c.isEnemyCount;
        effect->additionalPropertyId = PropertyId::LUCKY;
        effect->additionalPropertyPer = c.additionalPropertyPer;
        AddEffect(hero, effect);
        // The record is reset before the reduction of 5 is put in, and both come before the
        // trigger. The starting 5 makes an overwrite visible: with three enemies the result has to
        // be 5 + 30 = 35.
        field.DamageInfo().Reset(DamageSource::Skill, 10, &hero, nullptr);
        field.DamageInfo().reduction = 5;

        field.OnTriggerBuff(500, &hero);
        EXPECT_EQ(field.DamageInfo().reduction, 5 + c.reduction);
        EXPECT_EQ(field.DamageInfo().additional, c.additional);
    }
}

TEST_F(BuffEffectTest, TheDamageEffectChangesTheDamageBeingComputed) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& monster = Unit(CampType::Enemy, "monster");
    // At CalcDamage the effect works on the damage while it is being computed, so finalPer 50
    // raises 20 to 30 before it is dealt. The blood stolen is a share of that final amount: 10 %
    // of 30 heals the hero by 3, not 2.
    auto effect = std::make_shared<Battle::Buff::DamageEffect>();
    effect->finalPer = 50;
    effect->recoveryBloodPer = 10;
    BuffConfigData config;
    config.triggerTiming = EventType::CalcDamage;
    config.effects.push_back(effect);
    AddBuff(hero, config);
    battle.StartRound();

    battle.Damage(&hero, &monster, 20, DamageSource::Skill);
    ASSERT_EQ(view.damages.size(), 1u);
    EXPECT_EQ(view.damages[0].finalPer, 50);
    EXPECT_EQ(view.damages[0].Damage, 30);
    ASSERT_EQ(hero.heals.size(), 1u);
    EXPECT_FLOAT_EQ(hero.heals[0], 3.0f) << "10 % of 30 stolen";
}

TEST_F(BuffEffectTest, UpgradeSkillLevelAtNewSkillRaisesTheLevelOfTheSkillBeingAdded) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    auto upgrade = std::make_shared<Battle::Buff::UpgradeSkillLevel>();
    upgrade->upgradeLevel = 2;
    BuffConfigData config;
    config.triggerTiming = EventType::NewSkill;
    config.effects.push_back(upgrade);
    AddBuff(hero, config);

    // The buff must be on the hero before the skill is added, since NewSkill is raised during the
    // adding. The skill is asked for at level 1 and arrives at 1 + 2 = 3.
    battle.AddSkill(&hero, 10000, 1, 1);
    ASSERT_NE(hero.SkillGroup()->GetByIndex(1), nullptr);
    EXPECT_EQ(hero.SkillGroup()->GetByIndex(1)->Level(), 3);
}

class PropertyBindTest : public BuffEffectTest {
protected:
    void SetUp() override {
        BuffEffectTest::SetUp();
        hero = &Unit(CampType::Player, "hero");
        for (int i = 0; i < 2; ++i) Unit(CampType::Enemy, "monster" + std::to_string(i));
        battle.StartRound();
        // The count is taken once the round has started, so timers already running then are part
        // of the baseline and a later difference comes from the bound buff.
        timersBefore = battle.Timer().Count();
    }

    // Binds LUCKY at 5 for each enemy counted. The mode picks which enemies count: 2 takes all of
    // them, 1 those in an abnormal state, and the mode 7 used below none.
    std::shared_ptr<BuffData> Bind(int32_t countMode, const bool* toggle = nullptr) {
        auto bind = std::make_shared<Battle::Buff::PropertyBindEffect>();
        bind->propertyId = PropertyId::LUCKY;
        bind->value = 5.0f;
        bind->countMode = countMode;
        return AddEffect(*hero, bind, toggle);
    }
    float Lucky() const { return hero->GetProperty(PropertyId::LUCKY); }

    FakeUnit* hero = nullptr;
    size_t timersBefore = 0;
};

TEST_F(PropertyBindTest, ThePropertyFollowsTheEnemyCount) {
    hero->SetProperty(PropertyId::LUCKY, 1.0f);
    Bind(2);
    // The bonus is worked out on a timer, so a frame has to pass before the value is read. The
    // property's own 1 stays beneath it: two enemies give 1 + 2 * 5 = 11, three give 16 and one
    // gives 6.
    Frame(0.1f);
    EXPECT_EQ(Lucky(), 11.0f);
    FakeUnit& third = Unit(CampType::Enemy, "monster2");
    Frame(0.1f);
    EXPECT_EQ(Lucky(), 16.0f);
    battle.RemoveUnit(&third);
    battle.RemoveUnit(battle.GetUnits(CampType::Enemy).front());
    Frame(0.1f);
    EXPECT_EQ(Lucky(), 6.0f);
}

TEST_F(PropertyBindTest, CountModeOneCountsAbnormalEnemiesAndOtherModesNothing) {
    Bind(1);
    Bind(7);
    Frame(0.1f);
    EXPECT_EQ(Lucky(), 0.0f);
    // One of the two enemies now burns, so mode 1 contributes 1 * 5. The total of 5 also shows
    // that the buff with mode 7 still adds nothing.
    battle.AddAbnormalState(AbnormalStateType::Burn, battle.GetUnits(CampType::Enemy).back(), 0,
                            0);
    Frame(0.1f);
    EXPECT_EQ(Lucky(), 5.0f);
}

// The bonus and its timer must end together, whichever way the buff stops. Each block leaves LUCKY
// at 1 and the timer count at the baseline, which the next block relies on.
TEST_F(PropertyBindTest, NoTimerAndNoChangeOutliveARemovalAResetOrAToggleOff) {
    hero->SetProperty(PropertyId::LUCKY, 1.0f);
    {
        SCOPED_TRACE("removal");
        std::shared_ptr<BuffData> buff = Bind(2);
        Frame(0.1f);
        EXPECT_EQ(battle.Timer().Count(), timersBefore + 1);
        hero->BuffGroup()->Remove(buff.get());
        EXPECT_EQ(Lucky(), 1.0f);
        EXPECT_EQ(battle.Timer().Count(), timersBefore);
    }
    {
        SCOPED_TRACE("reset");
        std::shared_ptr<BuffData> buff = Bind(2);
        Frame(0.1f);
        // The reset takes the bonus back and stops the timer while the buff stays in the group.
        // The frame and the removal after it must not subtract the bonus again, which would push
        // LUCKY below 1.
        buff->Reset();
        EXPECT_EQ(Lucky(), 1.0f);
        EXPECT_EQ(battle.Timer().Count(), timersBefore);
        Frame(0.1f);
        hero->BuffGroup()->Remove(buff.get());
        EXPECT_EQ(Lucky(), 1.0f) << "nothing is taken back twice";
    }
    {
        SCOPED_TRACE("reset before any update");
        std::shared_ptr<BuffData> buff = Bind(2);
        buff->Reset();
        EXPECT_EQ(battle.Timer().Count(), timersBefore);
        hero->BuffGroup()->Remove(buff.get());
    }
    {
        SCOPED_TRACE("toggle");
        bool on = true;
        std::shared_ptr<BuffData> buff = Bind(2, &on);
        Frame(0.1f);
        EXPECT_EQ(Lucky(), 11.0f);
        on = false;
        Frame(0.1f);
        EXPECT_EQ(Lucky(), 1.0f);
        EXPECT_EQ(battle.Timer().Count(), timersBefore);
        on = true;
        // Entering again starts a new timer and builds the bonus from zero, so the value returns
        // to 11 and not 21. The count of one extra timer shows that the timer of the first enter
        // did not survive.
        Frames(2, 0.1f);
        EXPECT_EQ(Lucky(), 11.0f);
        EXPECT_EQ(battle.Timer().Count(), timersBefore + 1) << "one timer per enter";
        hero->BuffGroup()->Remove(buff.get());
        EXPECT_EQ(Lucky(), 1.0f);
        EXPECT_EQ(battle.Timer().Count(), timersBefore);
    }
}

// The mode, whether the current damage has a source unit, and the names of the units expected to
// carry the state afterwards, in the order hero, monster0, monster1.
struct AbnormalCase {
    const char* label;
    int32_t mode;
    bool withSource;
    std::vector<std::string> given;
};

TEST_F(BuffEffectTest, AddAbnormalEffectGivesItsStateByMode) {
    const AbnormalCase cases[] = {
        {"mode 1: every enemy", 1, true, {"monster0", "monster1"}},
        {"mode 2: the damage's source", 2, true, {"monster1"}},
        {"mode 2 without a source", 2, false, {}},
        {"another mode", 3, true, {}},
    };
    for (const AbnormalCase& c : cases) {
        SCOPED_TRACE(c.label);
        Battlefield field;
        FakeUnit hero(&field, CampType::Player, "hero");
        FakeUnit monster0(&field, CampType::Enemy, "monster0");
        FakeUnit monster1(&field, CampType::Enemy, "monster1");
        for (FakeUnit* unit : {&hero, &monster0, &monster1}) field.AddUnit(unit);
        auto effect = std::make_shared<Battle::Buff::AddAbnormalEffect>();
        effect->type = AbnormalStateType::Burn;
        effect->time = 3.0f;
        effect->mode = c.mode;
        AddEffect(hero, effect);
        // Mode 2 reads its target from the current damage record, so the record is filled before
        // the trigger. The source is monster1, not the first enemy, and a null source means nobody
        // is given the state.
        field.DamageInfo().Reset(DamageSource::Skill, 5, &hero, c.withSource ? &monster1 : nullptr);

        field.OnTriggerBuff(500, &hero);
        std::vector<std::string> given;
        for (FakeUnit* unit : {&hero, &monster0, &monster1}) {
            const BuffData* state = unit->BuffGroup()->Get(12001);
            if (state == nullptr) continue;
            given.push_back(unit->Name());
            EXPECT_EQ(state->Duration(), 3.0f);
            EXPECT_EQ(state->Layer(), 0);
        }
        EXPECT_EQ(given, c.given);
    }
}

TEST_F(BuffEffectTest, DoDamageDealsATruncatedShareOfAPropertyToEveryEnemyAsBuffDamage) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    Unit(CampType::Enemy, "monster0");
    Unit(CampType::Enemy, "monster1");
    // The share is a percentage: 39 * 10 / 100 = 3.9, cut to 3 for each enemy. Unlike poison,
    // which is also Buff damage, these records name the carrier as their source unit.
    hero.SetProperty(PropertyId::ATTACK, 39.0f);
    auto effect = std::make_shared<Battle::Buff::DoDamage>();
    effect->propertyId = PropertyId::ATTACK;
    effect->dmgPer = 10.0f;
    AddEffect(hero, effect);
    battle.StartRound();

    battle.OnTriggerBuff(500, &hero);
    EXPECT_EQ(Damages(), (std::vector<int32_t>{3, 3})) << "3.9 truncated";
    EXPECT_EQ(Names({view.damages[0].DmgUnit, view.damages[1].DmgUnit}),
              (std::vector<std::string>{"monster0", "monster1"}));
    EXPECT_EQ(view.damages[0].Source, DamageSource::Buff);
    EXPECT_EQ(view.damages[0].SourceUnit, &hero);
}

TEST_F(BuffEffectTest, SkillDmgPerEffectIsGivenAndTakenBack) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    auto effect = std::make_shared<Battle::Buff::SkillDmgPerEffect>();
    effect->quality = 2;
    effect->per = 15;
    std::shared_ptr<BuffData> buff = AddEffect(hero, effect);
    // The bonus is given as the buff is added, with no trigger, under the index of its quality.
    // Removal subtracts the same 15, so nothing is left on the unit.
    EXPECT_EQ(hero.skillDmgPer[2], 15.0f);
    hero.BuffGroup()->Remove(buff.get());
    EXPECT_EQ(hero.skillDmgPer[2], 0.0f);
}

}  // namespace
