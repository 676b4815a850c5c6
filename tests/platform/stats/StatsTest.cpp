/*
 * Exercises stat sets as a fight uses them: attacks, healing, lasting effects, regeneration and
 * the health reports these raise. Before each test two sets are filled so that a normal attack
 * from _source on _target does 157 damage, and many expected values derive from that number.
 * AddEffect is called on the set that receives the effect and is given the set that acts as its
 * source. Instant changes are applied and forgotten, while lasting ones are kept and given back on
 * removal. Two tests go through the component, where frames and the time scale drive the clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StatsFixture.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/PlatformTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/scene/Time.h"
#include "platform/stats/StatSet.h"
#include "platform/stats/StatsComponent.h"

namespace {

using namespace platform;

// Records the health reports of a set in the order they arrive.
struct HealthLog {
    std::vector<std::string> events;
    // The callbacks hold this log's address and their own copy of who, so the log has to stay
    // alive and in place while the set may report.
    void Attach(StatSet& set, const std::string& who) {
        set.AddOnHealthGetModify(
            [this, who](float d) { events.push_back(who + " modify " + Num(d)); });
        set.AddOnHealthChange(
            [this, who](float v) { events.push_back(who + " change " + Num(v)); });
    }
    static std::string Num(float v) {
        char buffer[32];
        // %g prints six significant digits, which hides float noise: 15.7f comes out as "15.7".
        std::snprintf(buffer, sizeof buffer, "%g", v);
        return buffer;
    }
};

class StatsTest : public StatsTestBase {
protected:
    void SetUp() override {
        StatsTestBase::SetUp();
        _source = Figure();
        _target = Figure();
        ASSERT_NE(_source, nullptr);
        ASSERT_NE(_target, nullptr);
        // The attacker: 100 x 1.2 x 1.5 = 180 before the target's share.
        Set(*_source, "Attack", 100);
        // AttackP and NormalAttack are percentages, 20 standing for x 1.2 and 50 for x 1.5, while
        // ReduceRate below is a fraction.
        Set(*_source, "AttackP", 20);
        Set(*_source, "NormalAttack", 50);
        // HpMax goes before Hp here and below, since Hp is clamped to the maximum in force when it
        // is written.
        Set(*_source, "HpMax", 1000);
        Set(*_source, "Hp", 500);
        // The target: 180 x 0.9 - 5 = 157.
        Set(*_target, "HpMax", 1000);
        Set(*_target, "Hp", 1000);
        Set(*_target, "ReduceRate", 0.1f);
        Set(*_target, "Defence", 5);
    }

    float Hp(const StatSet& set) const { return set.Read("Hp"); }

    std::unique_ptr<StatSet> _source;
    std::unique_ptr<StatSet> _target;
};

TEST_F(StatsTest, NormalAttackFollowsTheFormula) {
    struct Case {
        const char* name;
        float attack, crit, critHit, reduce, defence;
        float damage;
    };
    // A sure crit doubles before the reduction: 180 x 2 x 0.9 - 5 = 319. In the rounding rows 11 /
    // 1.8 cancels the two attack factors, leaving 11 - 0.5 = 10.5 and 11 - 1.5 = 9.5, which both
    // round to the even 10. The last two rows would come to zero or less and are raised to 1.
    const Case cases[] = {
        {"plain", 100, 0, 2, 0.1f, 5, 157},
        {"sure crit", 100, 1, 2, 0.1f, 5, 319},
        {"crit below 1 hits plain", 100, 1, 0.5f, 0.1f, 5, 157},
        {"half to even, down", 11.0f / 1.8f, 0, 0, 0, 0.5f, 10},  // 10.5 -> 10
        {"half to even, up", 11.0f / 1.8f, 0, 0, 0, 1.5f, 10},    // 9.5 -> 10
        {"at least one", 1, 0, 0, 0, 100, 1},
        {"full reduction", 100, 0, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        // Both sets are built anew for each row, as the lost Hp and the changed stats would
        // otherwise carry over.
        SetUp();
        Set(*_source, "Attack", c.attack);
        Set(*_source, "Crit", c.crit);
        Set(*_source, "CritHit", c.critHit);
        Set(*_target, "ReduceRate", c.reduce);
        Set(*_target, "Defence", c.defence);
        ASSERT_TRUE(_target->AddEffect("NormalAttack", _source.get()));
        EXPECT_FLOAT_EQ(Hp(*_target), 1000 - c.damage) << c.name;
        EXPECT_EQ(_target->EffectCount(), 0) << c.name;
    }
}

TEST_F(StatsTest, CritChanceDrawsFromTheSeededStream) {
    Set(*_source, "Crit", 0.5f);
    Set(*_source, "CritHit", 2);
    int crits = 0;
    for (int i = 0; i < 40; ++i) {
        // The first draw is looked at, then the stream is seeded again so that the attack gets the
        // same draw. This holds only while the attack takes its crit roll first and compares it in
        // the same way as here.
        Random::InitState(1000 + i);
        const bool crit = Random::Value() < 0.5f;
        Random::InitState(1000 + i);
        Set(*_target, "Hp", 1000);
        _target->AddEffect("NormalAttack", _source.get());
        EXPECT_FLOAT_EQ(Hp(*_target), crit ? 1000 - 319 : 1000 - 157) << i;
        crits += crit ? 1 : 0;
    }
    EXPECT_GT(crits, 0);
    EXPECT_LT(crits, 40);
}

TEST_F(StatsTest, ShieldAbsorbsFirstAndTheAttackerDrains) {
    Set(*_target, "Shield", 50);
    Set(*_source, "HpDrain", 0.1f);
    HealthLog log;
    log.Attach(*_target, "target");
    log.Attach(*_source, "source");
    _target->AddEffect("NormalAttack", _source.get());
    EXPECT_FLOAT_EQ(_target->Read("Shield"), 0);
    // The shield takes 50 of the 157 and Hp the other 107, but the drain is a tenth of the full
    // 157.
    EXPECT_FLOAT_EQ(Hp(*_target), 1000 - 107);
    EXPECT_FLOAT_EQ(Hp(*_source), 500 + 15.7f);
    // Per change, the modification before the new value; each exactly once.
    EXPECT_EQ(log.events, (std::vector<std::string>{"target modify -107", "target change 893",
                                                    "source modify 15.7", "source change 515.7"}));

    log.events.clear();
    Set(*_target, "Shield", 200);
    _target->AddEffect("NormalAttack", _source.get());
    // A shield of 200 takes it all, 200 - 157 = 43, so the target reports nothing, yet the
    // attacker still drains 15.7.
    EXPECT_FLOAT_EQ(_target->Read("Shield"), 43);
    EXPECT_FLOAT_EQ(Hp(*_target), 893);
    EXPECT_EQ(log.events, (std::vector<std::string>{"source modify 15.7", "source change 531.4"}));
}

TEST_F(StatsTest, AKillFiresTheModificationThenZero) {
    Set(*_target, "Hp", 100);
    HealthLog log;
    log.Attach(*_target, "target");
    _target->AddEffect("NormalAttack", _source.get());
    EXPECT_FLOAT_EQ(Hp(*_target), 0);
    // The modification is what Hp really lost, 100, and not the 157 dealt.
    EXPECT_EQ(log.events, (std::vector<std::string>{"target modify -100", "target change 0"}));
}

TEST_F(StatsTest, AWriteFiresTheChangeOnly) {
    HealthLog log;
    log.Attach(*_target, "target");
    Set(*_target, "Hp", 400);
    Set(*_target, "Hp", 400);    // equal: nothing
    Set(*_target, "Hp", 5000);   // clamped to HpMaxReal
    Set(*_target, "Attack", 7);  // not the health stat
    EXPECT_EQ(log.events, (std::vector<std::string>{"target change 400", "target change 1000"}));
}

TEST_F(StatsTest, RegenerationRunsOnlyWhileUnpaused) {
    Set(*_target, "Hp", 100);
    Set(*_target, "HpRecover", 10);
    // This one is a fraction: 10 x 1.5 = 15 a second, so 2 s bring Hp from 100 to 130.
    Set(*_target, "HpRecoverP", 0.5f);
    Set(*_target, "MpMax", 50);
    Set(*_target, "MpRecover", 4);
    HealthLog log;
    log.Attach(*_target, "target");
    _target->SetPaused(true);
    _target->Tick(1.0f);
    EXPECT_FLOAT_EQ(Hp(*_target), 100);
    _target->SetPaused(false);
    _target->Tick(2.0f);
    EXPECT_FLOAT_EQ(Hp(*_target), 130);
    EXPECT_FLOAT_EQ(_target->Read("Mp"), 8);
    // Neither the paused tick nor the gain in Mp is reported, and regeneration counts as a change
    // without a modification.
    EXPECT_EQ(log.events, (std::vector<std::string>{"target change 130"}));

    _target->Find("Hp")->SetRegenEnabled(false);
    // Switching regeneration off holds for Hp alone. Mp goes on by 4, and later stops at its
    // maximum of 50.
    _target->Tick(1.0f);
    EXPECT_FLOAT_EQ(Hp(*_target), 130);
    EXPECT_FLOAT_EQ(_target->Read("Mp"), 12);
    _target->Tick(100.0f);
    EXPECT_FLOAT_EQ(_target->Read("Mp"), 50);
}

TEST_F(StatsTest, TheComponentStartsPausedAndTicksOnScaledTime) {
    GameObject* node = GameObject::Create("figure");
    auto* component = node->AddComponent<StatsComponent>();
    StatSet* set = component->Set();
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->Paused());
    WeakRef<StatSet> weak(set);
    Set(*set, "HpMax", 100);
    Set(*set, "Hp", 10);
    Set(*set, "HpRecover", 6);
    StepFrames(30, 0.1f);
    EXPECT_FLOAT_EQ(set->Read("Hp"), 10);
    set->SetPaused(false);
    StepFrames(10, 0.1f);
    EXPECT_NEAR(set->Read("Hp"), 16, 1e-3);
    Time::SetTimeScale(0);
    StepFrames(10, 0.1f);
    EXPECT_NEAR(set->Read("Hp"), 16, 1e-3);
    // The time scale is global, so it is set back before leaving. The plain pointer dangles once
    // the node is destroyed, and only the weak reference may still be asked.
    Time::SetTimeScale(1);
    GameObject::DestroyImmediate(node);
    EXPECT_FALSE(weak);
}

TEST_F(StatsTest, ANodeTemplateCarriesTheComponentWithItsFields) {
    RegisterPlatformTypes();
    auto cell = NodeTemplate::Parse(R"({"name": "Cell", "components": [
        {"type": "StatsComponent", "definitions": "Stats/Figure", "health": "Mp",
         "startPaused": false}]})",
                                    "Prefab/Test/Cell");
    ASSERT_NE(cell, nullptr);
    GameObject* node = cell->Instantiate();
    StatSet* set = node->GetComponent<StatsComponent>()->Set();
    ASSERT_NE(set, nullptr);
    EXPECT_FALSE(set->Paused());
    EXPECT_EQ(set->HealthStatName(), "Mp");
    std::vector<float> changes;
    set->AddOnHealthChange([&](float v) { changes.push_back(v); });
    Set(*set, "MpMax", 10);
    Set(*set, "MpRecover", 60);
    StepFrames(1, 0.05f);
    // One frame of 0.05 s at 60 a second gives 3. Health reports follow Mp here, and raising MpMax
    // caused none.
    EXPECT_EQ(changes, std::vector<float>{3});

    // Definitions that do not load leave the component without a set, logged.
    Log::Capture capture;
    auto broken = NodeTemplate::Parse(
        R"({"components": [{"type": "StatsComponent", "definitions": "Stats/NoSuchFigure"}]})",
        "Prefab/Test/Broken");
    GameObject* other = broken->Instantiate();
    EXPECT_EQ(other->GetComponent<StatsComponent>()->Set(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Stats/NoSuchFigure"));
    StepFrames(1);
}

TEST_F(StatsTest, LoweringHpMaxMovesHpMaxRealAndClampsHp) {
    Set(*_target, "HpMaxP", 0.5f);
    EXPECT_FLOAT_EQ(_target->Read("HpMaxReal"), 1500);
    Set(*_target, "Hp", 1500);
    HealthLog log;
    log.Attach(*_target, "target");
    Set(*_target, "HpMax", 801);
    EXPECT_FLOAT_EQ(_target->Read("HpMaxReal"), 1201);  // floor(801 + 400.5)
    EXPECT_FLOAT_EQ(Hp(*_target), 1201);
    EXPECT_EQ(log.events, (std::vector<std::string>{"target change 1201"}));
    Set(*_target, "HpMax", 2000);
    // A higher maximum does not bring back the Hp that the clamp took.
    EXPECT_FLOAT_EQ(Hp(*_target), 1201);
}

TEST_F(StatsTest, AWrittenDerivedStatReadsBackThenFollowsItsFormula) {
    Set(*_target, "AttackSpeed", 1);
    EXPECT_FLOAT_EQ(_target->Read("AttackSpeedReal"), 1);
    // The write is kept as an offset from the formula, 1.5 - 1 = 0.5, which is added again once
    // AttackSpeed moves: 1.2 + 0.5 = 1.7.
    Set(*_target, "AttackSpeedReal", 1.5f);
    EXPECT_FLOAT_EQ(_target->Read("AttackSpeedReal"), 1.5f);
    Set(*_target, "AttackSpeed", 1.2f);
    EXPECT_FLOAT_EQ(_target->Read("AttackSpeedReal"), 1.7f);
    EXPECT_TRUE(_target->Find("AttackSpeedReal")->IsDerived());
}

TEST_F(StatsTest, FindNeverCreates) {
    EXPECT_EQ(_target->Find("NoSuchStat"), nullptr);
    // Asked twice, because a first lookup that created the stat would only show on the second.
    EXPECT_EQ(_target->Find("NoSuchStat"), nullptr);
    EXPECT_FLOAT_EQ(_target->Read("NoSuchStat"), 0);
    EXPECT_EQ(_target->Find("SKillCostReducePer"), nullptr);
    EXPECT_NE(_target->Find("SkillCostReducePer"), nullptr);
}

TEST_F(StatsTest, ARunTimeStatKeepsItsRange) {
    Stat& passive = _target->AddOrSet("passive_ps_round_heal", 1, 0, 99999);
    EXPECT_TRUE(passive.IsRunTime());
    EXPECT_EQ(_target->Find("passive_ps_round_heal"), &passive);
    passive.SetValue(123456);
    EXPECT_FLOAT_EQ(passive.Value(), 99999);
    passive.SetValue(-5);
    EXPECT_FLOAT_EQ(passive.Value(), 0);
    Stat& level = _target->AddOrSet("st_hp_s_level", 0, 1, 99999);
    EXPECT_FLOAT_EQ(level.Value(), 1);
    // A second call updates value and range on the same object, so references taken earlier stay
    // good.
    EXPECT_EQ(&_target->AddOrSet("st_hp_s_level", 4, 1, 10), &level);
    EXPECT_FLOAT_EQ(level.Value(), 4);
    EXPECT_FLOAT_EQ(level.Max(), 10);
    EXPECT_FLOAT_EQ(_target->Evaluate("st_hp_s_level*2"), 8);
    // A defined stat's range can be moved too.
    Stat* attack = _target->Find("Attack");
    attack->SetMax(50);
    attack->SetValue(70);
    EXPECT_FLOAT_EQ(attack->Value(), 50);
}

TEST_F(StatsTest, OneEffectFromTwoOriginsIsRemovedByOriginThenByName) {
    ASSERT_TRUE(_target->AddEffect("st_attack_s_0", _target.get(), "item:7"));
    ASSERT_TRUE(_target->AddEffect("st_attack_s_0", _target.get(), "bless_01"));
    ASSERT_TRUE(_target->AddEffect("st_attack_m_0", _target.get(), "item:7"));
    EXPECT_FLOAT_EQ(_target->Read("AttackP"), 20);
    EXPECT_EQ(_target->EffectCount(), 3);
    EXPECT_EQ(_target->RemoveEffect("st_attack_s_0", "item:7"), 1);
    EXPECT_FLOAT_EQ(_target->Read("AttackP"), 15);
    EXPECT_EQ(_target->RemoveEffect("st_attack_s_0", "item:7"), 0);
    EXPECT_EQ(_target->RemoveEffect("st_attack_s_0", ""), 0);
    ASSERT_TRUE(_target->AddEffect("st_attack_s_0", _target.get()));
    // Without an origin argument, removal takes the effects of that name whatever their origin:
    // the one from bless_01 and the one just added.
    EXPECT_EQ(_target->RemoveEffect("st_attack_s_0"), 2);
    EXPECT_FLOAT_EQ(_target->Read("AttackP"), 10);
    EXPECT_EQ(_target->EffectCount(), 1);
    EXPECT_EQ(_target->Effects()[0].origin, "item:7");
}

TEST_F(StatsTest, RemovalGivesBackWhatWasGivenWhateverBecameOfTheSource) {
    auto set = Make(R"({"stats": [{"name": "Attack", "value": 10, "max": 100}],
        "effects": [{"name": "Borrow", "changes": [
            {"op": "lasting", "stat": "Attack", "value": "Attack"}]}]})");
    auto lender = Make(R"({"stats": [{"name": "Attack", "value": 70}]})");
    ASSERT_TRUE(set->AddEffect("Borrow", lender.get(), "o"));
    EXPECT_FLOAT_EQ(set->Read("Attack"), 80);
    ASSERT_TRUE(set->AddEffect("Borrow", lender.get(), "o"));
    EXPECT_FLOAT_EQ(set->Read("Attack"), 100);  // clamped: gave 20, not 70
    lender.reset();
    // With the maximum out of the way, removal has to take exactly 70 + 20 from 100 to reach 10;
    // taking 70 twice would overshoot. It cannot ask the lender, which is gone.
    set->Find("Attack")->SetMax(1000);
    EXPECT_EQ(set->RemoveEffect("Borrow"), 2);
    EXPECT_FLOAT_EQ(set->Read("Attack"), 10);
}

TEST_F(StatsTest, ClearAndCount) {
    _target->AddEffect("NormalAttack", _source.get());
    _target->AddEffect("sk_heal_0", _target.get());
    EXPECT_EQ(_target->EffectCount(), 0);  // instant changes leave nothing
    _target->AddEffect("sk_battle_cry_0", _target.get());
    _target->AddEffect("st_hp_m_0", _target.get(), "bless_08");
    _target->AddEffect("sk_weaken_0", _source.get());
    EXPECT_EQ(_target->EffectCount(), 3);
    EXPECT_FLOAT_EQ(_target->Read("HpMaxP"), 0.15f);
    _target->ClearEffects();
    EXPECT_EQ(_target->EffectCount(), 0);
    EXPECT_FLOAT_EQ(_target->Read("AttackP"), 0);
    EXPECT_FLOAT_EQ(_target->Read("HpMaxP"), 0);
    Log::Capture capture;
    EXPECT_FALSE(_target->AddEffect("no_such_effect", _source.get()));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no_such_effect"));
    EXPECT_EQ(_target->EffectCount(), 0);
}

TEST_F(StatsTest, TheAddCommandAppliesTheEffectFromTheSetItself) {
    _target->RunCommand("add sk_battle_cry_0");
    EXPECT_FLOAT_EQ(_target->Read("AttackP"), 15);
    EXPECT_EQ(_target->EffectCount(), 1);
    Set(*_target, "Hp", 10);
    _target->RunCommand("  add   sk_heal_0 ");
    EXPECT_FLOAT_EQ(Hp(*_target), 210);  // 20 % of its own 1000

    // Each of these must log once and change nothing. Hp is below its maximum, so a heal slipping
    // through, say from the wrongly cased ADD, would show.
    for (const char* command : {"jump", "add", "add ", "remove sk_battle_cry_0", "ADD sk_heal_0",
                                "add no_such_effect", ""}) {
        Log::Capture capture;
        _target->RunCommand(command);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << command;
        EXPECT_FLOAT_EQ(Hp(*_target), 210) << command;
        EXPECT_EQ(_target->EffectCount(), 1) << command;
    }
}

TEST_F(StatsTest, CallbacksMayClearTheSetRemoveThemselvesOrDestroyIt) {
    _target->AddEffect("sk_battle_cry_0", _target.get());
    int calls = 0;
    Delegate<float> self;
    // Declared first and assigned after, so that the lambda can refer to the delegate for its own
    // removal.
    self = Delegate<float>([&](float) {
        ++calls;
        _target->ClearEffects();
        _target->RemoveOnHealthChange(self);
    });
    _target->AddOnHealthChange(self);
    int later = 0;
    _target->AddOnHealthChange([&](float) { ++later; });
    _target->AddEffect("NormalAttack", _source.get());
    _target->AddEffect("NormalAttack", _source.get());
    EXPECT_EQ(calls, 1);
    // The second callback still hears the first attack, although the one before it removes itself
    // during that report.
    EXPECT_EQ(later, 2);
    EXPECT_EQ(_target->EffectCount(), 0);
    EXPECT_FLOAT_EQ(_target->Read("AttackP"), 0);

    // The death handling may destroy the figure, set and all, from inside the report.
    int after = 0;
    _target->AddOnHealthGetModify([&](float) { _target.reset(); });
    _source->AddOnHealthChange([&](float) { ++after; });
    Set(*_source, "HpDrain", 1);
    _source->AddEffect("sk_heal_0", _source.get());
    auto victim = Figure();
    Set(*victim, "HpMax", 10);
    Set(*victim, "Hp", 10);
    // The callback empties victim while AddEffect is still running on the object, so the calls go
    // through raw, which must not be touched afterwards.
    StatSet* raw = victim.get();
    raw->AddOnHealthGetModify([&](float) { victim.reset(); });
    // The attack takes 10 Hp, the report destroys the set, and the drain for the source must still
    // be carried out without going back to it.
    raw->AddEffect("NormalAttack", _source.get());
    EXPECT_EQ(victim, nullptr);
    EXPECT_GE(after, 2);  // the source's own reports still came
}

}  // namespace
