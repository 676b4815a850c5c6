// The seven buff conditions, each asked the way a buff asks: with the battlefield and the carrier,
// the current damage record standing as the pipeline left it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BehaviourKinds.h"
#include "battle/ConditionDamageSource.h"
#include "battle/ConditionDamageUnit.h"
#include "battle/ConditionEnemyAbnormalState.h"
#include "battle/ConditionEnemyCount.h"
#include "battle/ConditionIsShieldCondition.h"
#include "battle/ConditionRandomProbability.h"
#include "battle/ConditionTimeInterval.h"
#include "battle/SkillData.h"

namespace {

namespace Cond = Battle::Conditions;

// The units a case works with: the carrier, its enemy camp (one dead), and a damage record.
struct Scene {
    // These are references, so what a setup changes is the very battlefield and units that the
    // condition is asked about afterwards.
    Battlefield& battle;
    FakeUnit& hero;
    FakeUnit& monster;
    FakeUnit& dead;
};

// One row of the table. make is a factory and not a finished object, because conditions such as
// TimeInterval keep state. An empty setup leaves the scene as the loop built it.
struct ConditionCase {
    const char* label;
    std::function<std::shared_ptr<ICondition>()> make;
    std::function<void(Scene&)> setup;
    bool expected;
};

// Returns a factory that builds a T with its defaults and then lets fill change it. T has to be
// named by the caller, because the generic lambdas passed as fill give nothing to deduce it from.
// fill is captured by value, since the factory is called long after Make has returned.
template <typename T>
std::function<std::shared_ptr<ICondition>()> Make(std::function<void(T&)> fill = {}) {
    return [fill] {
        auto condition = std::make_shared<T>();
        if (fill)
            fill(*condition);
        return condition;
    };
}

// Writes the record directly, with the hero as the damaged unit and an amount of 5. No damage
// runs, so no event or report can disturb the case.
void DamageBy(Scene& s, IUnit* source, DamageSource kind) {
    s.battle.DamageInfo().Reset(kind, 5, &s.hero, source);
}

// Gives the hero a skill to release. The quality cases depend on the configured quality of the id
// they pass.
std::shared_ptr<SkillData> Released(Scene& s, int32_t skillId) {
    return s.hero.SkillGroup()->CreateSingleSkill(skillId, 1);
}

class ConditionTest : public BattleTest {};

// Several rows come in pairs that differ in one detail, so the detail alone explains the changed
// answer. The loop gives each row its own battlefield and does not use the fixture's.
TEST_F(ConditionTest, EachConditionAnswersForItsCase) {
    using DS = Cond::DamageSource;
    // Each scene has two enemies, one of them dead, so a count of 2 matches and a count of 1 does
    // not. RandomProbability counts in ten-thousandths and by default never passes. DamageSource
    // by default asks for Attack, which is why the same untouched condition accepts an Attack
    // record and refuses a Skill one.
    const std::vector<ConditionCase> cases = {
        {"EnemyCount counts dead units",
         Make<Battle::Condition::EnemyCount>([](auto& c) { c.count = 2; }),
         {},
         true},
        {"EnemyCount is exact",
         Make<Battle::Condition::EnemyCount>([](auto& c) { c.count = 1; }),
         {},
         false},
        {"RandomProbability 10000",
         Make<Battle::Condition::RandomProbability>([](auto& c) { c.per = 10000; }),
         {},
         true},
        {"RandomProbability 0", Make<Battle::Condition::RandomProbability>(), {}, false},
        {"DamageSource without a record", Make<DS>(), {}, false},
        {"DamageSource Attack", Make<DS>(),
         [](Scene& s) { DamageBy(s, &s.monster, DamageSource::Attack); }, true},
        {"DamageSource Attack against Skill", Make<DS>(),
         [](Scene& s) { DamageBy(s, &s.monster, DamageSource::Skill); }, false},
        {"DamageSource Skill", Make<DS>([](auto& c) { c.source = DamageSource::Skill; }),
         [](Scene& s) { DamageBy(s, &s.monster, DamageSource::Skill); }, true},
        {"DamageSource Buff without a source unit",
         Make<DS>([](auto& c) { c.source = DamageSource::Buff; }),
         [](Scene& s) { DamageBy(s, nullptr, DamageSource::Buff); }, true},
        {"DamageSource Skill of quality 0 without a release", Make<DS>([](auto& c) {
             // A quality of 0 is a real demand and not "any quality". With nothing released the
             // answer is false, although the earlier row that leaves skillQuality alone passes on
             // the same record.
             c.source = DamageSource::Skill;
             c.skillQuality = 0;
         }),
         [](Scene& s) { DamageBy(s, &s.monster, DamageSource::Skill); }, false},
        {"DamageSource Skill of the released skill's quality", Make<DS>([](auto& c) {
             // DamageBy passes no skill to the record, so the quality has to come from what the
             // hero released: 10002 has quality 2 and matches.
             c.source = DamageSource::Skill;
             c.skillQuality = 2;
         }),
         [](Scene& s) {
             s.battle.SkillReleaser().Use(&s.hero, Released(s, 10002));  // quality 2
             DamageBy(s, &s.monster, DamageSource::Skill);
         },
         true},
        {"DamageSource Skill of another quality", Make<DS>([](auto& c) {
             // The same release as in the row before, now 2 against a demanded 3.
             c.source = DamageSource::Skill;
             c.skillQuality = 3;
         }),
         [](Scene& s) {
             s.battle.SkillReleaser().Use(&s.hero, Released(s, 10002));
             DamageBy(s, &s.monster, DamageSource::Skill);
         },
         false},
        {"DamageUnit of the source's melee type",
         Make<Cond::DamageUnit>([](auto& c) { c.meleeType = 2; }),
         [](Scene& s) {
             // Set on the monster because it is the source of the damage; the condition reads the
             // type there and not on the carrier.
             s.monster.meleeType = 2;
             DamageBy(s, &s.monster, DamageSource::Skill);
         },
         true},
        {"DamageUnit of another type", Make<Cond::DamageUnit>([](auto& c) { c.meleeType = 1; }),
         [](Scene& s) {
             s.monster.meleeType = 2;
             DamageBy(s, &s.monster, DamageSource::Skill);
         },
         false},
        {"DamageUnit without a source unit", Make<Cond::DamageUnit>(),
         [](Scene& s) { DamageBy(s, nullptr, DamageSource::Buff); }, false},
        {"EnemyAbnormalState examines the carrier", Make<Cond::EnemyAbnormalState>(),
         [](Scene& s) { s.battle.AddAbnormalState(AbnormalStateType::Burn, &s.hero, 0, 0); }, true},
        {"EnemyAbnormalState by default ignores an abnormal enemy",
         Make<Cond::EnemyAbnormalState>(),
         [](Scene& s) {
             // The abnormal unit is both an enemy and the damaged unit, and the answer is still
             // false, because the default looks at the carrier and the hero has no abnormal state.
             s.battle.AddAbnormalState(AbnormalStateType::Burn, &s.monster, 0, 0);
             s.battle.DamageInfo().Reset(DamageSource::Skill, 5, &s.monster, &s.hero);
         },
         false},
        {"EnemyAbnormalState 0 examines the damaged unit",
         Make<Cond::EnemyAbnormalState>([](auto& c) { c.unitSource = 0; }),
         [](Scene& s) {
             // The same scene as in the row before. Only unitSource = 0 turns the answer to true,
             // by moving the question from the carrier to the unit in the record.
             s.battle.AddAbnormalState(AbnormalStateType::Burn, &s.monster, 0, 0);
             s.battle.DamageInfo().Reset(DamageSource::Skill, 5, &s.monster, &s.hero);
         },
         true},
        {"EnemyAbnormalState 0 without a damaged unit",
         Make<Cond::EnemyAbnormalState>([](auto& c) { c.unitSource = 0; }),
         [](Scene& s) { s.battle.AddAbnormalState(AbnormalStateType::Burn, &s.hero, 0, 0); },
         false},
        {"IsShieldCondition with a shield", Make<Cond::IsShieldCondition>(),
         [](Scene& s) { s.hero.SetIsShield(true); }, true},
        {"IsShieldCondition without", Make<Cond::IsShieldCondition>(), {}, false},
        {"TimeInterval before its interval",
         Make<Cond::TimeInterval>([](auto& c) { c.interval = 3; }), [](Scene&) { Wait(2.9f); },
         false},
        {"TimeInterval at its interval", Make<Cond::TimeInterval>([](auto& c) { c.interval = 3; }),
         [](Scene&) { Wait(3.0f); }, true},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Platform state, battlefield and units are all renewed for each row, so a released skill,
        // a damage record or an abnormal state from one row cannot answer for another.
        platform::ResetPlatformForTests();
        // Declared before the units because they are constructed with its address, and so it also
        // outlives them.
        Battlefield field;
        FakeUnit hero(&field, CampType::Player, "hero");
        FakeUnit monster(&field, CampType::Enemy, "monster");
        FakeUnit dead(&field, CampType::Enemy, "dead", 0.0f);
        for (FakeUnit* unit : {&hero, &monster, &dead})
            field.AddUnit(unit);
        Scene scene{field, hero, monster, dead};
        // Calling an empty std::function throws, and rows without a setup leave it empty.
        if (c.setup)
            c.setup(scene);
        // The condition is created only after the setup has run, and it is asked exactly once.
        EXPECT_EQ(c.make()->GetResult(&field, &hero), c.expected);
    }
}

// A single question could come out right by luck, so both ends are asked 200 times. The carrier is
// null throughout, which shows that this condition answers without one.
TEST_F(ConditionTest, RandomProbabilityAtTheEndsNeverDependsOnTheDraw) {
    Battle::Condition::RandomProbability always;
    always.per = 10000;
    Battle::Condition::RandomProbability never;
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(always.GetResult(&battle, nullptr));
        EXPECT_FALSE(never.GetResult(&battle, nullptr));
    }
}

TEST_F(ConditionTest, TimeIntervalPassesFirstAtItsIntervalAndAtMostOnceInAnyInterval) {
    Cond::TimeInterval condition;
    condition.interval = 3;
    // Game time in half seconds up to 10 s: the passes come at 3, 6 and 9 s.
    std::vector<float> passes;
    // Asks 21 times, the first time at 0 s without waiting, where the condition must not pass yet.
    // Half seconds are exact in binary floating point, so the list of passes can be compared with
    // ==.
    for (int step = 0; step <= 20; ++step) {
        if (step > 0)
            Wait(0.5f);
        // A pass is remembered by the condition: after the one at 3 s, the questions from 3.5 to
        // 5.5 s are refused until another full 3 s have gone by.
        if (condition.GetResult(&battle, nullptr))
            passes.push_back(0.5f * static_cast<float>(step));
    }
    EXPECT_EQ(passes, (std::vector<float>{3.0f, 6.0f, 9.0f}));
}

// The test keeps its own pointer to the condition in the config, so it can tell afterwards whether
// the buffs used that object or copies of it.
TEST_F(ConditionTest, AConditionOfABuffKeepsItsStateInItsOwnClone) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    BuffConfigData config;
    config.triggerTiming = EventType::Immediate;
    auto interval = std::make_shared<Cond::TimeInterval>();
    interval->interval = 2;
    config.conditions.push_back(interval);
    int triggers = 0;
    config.effects.push_back(
        std::make_shared<FnEffect>([&triggers](Battlefield*, IUnit*, BuffData*) { ++triggers; }));
    // The same config is added twice under id 1, giving two buffs that a single OnTriggerBuff(1,
    // ...) reaches together.
    AddBuff(hero, config, 1);
    AddBuff(hero, config, 1);

    Wait(2.0f);
    battle.OnTriggerBuff(1, &hero);
    // With shared state the first buff's pass would have closed the interval for the second, and
    // the count would be 1.
    EXPECT_EQ(triggers, 2) << "each buff's own last pass";
    // No game time has passed since the last call, so both conditions refuse and the count stays
    // at 2.
    battle.OnTriggerBuff(1, &hero);
    EXPECT_EQ(triggers, 2);
    EXPECT_EQ(interval->lastTriggerGameTime, 0.0f) << "the asset's object never runs";
}

}  // namespace
