// How many frames per second the battle engine sustains for one hero against five monsters:
// every frame ticks the battlefield; units attack on their own cadence, skills and poison deal
// damage through the pipeline, and a few buffs per unit take part in every dispatch.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/Battlefield.h"
#include "battle/BehaviourKind.h"
#include "battle/BuffGroup.h"
#include "battle/IBattleView.h"
#include "battle/IUnit.h"
#include "battle/SkillGroup.h"

namespace {

using Battle::PropertyId;

class BenchUnit : public IUnit {
public:
    BenchUnit(Battlefield* battle, CampType camp, std::string name)
        : _battle(battle), _camp(camp), _name(std::move(name)) {
        _properties[PropertyId::HP] = 1.0e9f;
        _properties[PropertyId::HP_MAX] = 1.0e9f;
        _properties[PropertyId::ATTACK] = 40.0f;
        _properties[PropertyId::SUCK_BLOOD] = 0.05f;
        _properties[PropertyId::ReduceRate] = 0.1f;
    }

    Battlefield* Battle() const override { return _battle; }
    CampType Camp() const override { return _camp; }
    std::string Name() const override { return _name; }
    bool IsAbnormal() const override { return _buffs.IsAbnormal(); }
    bool IsFreeAbnormal() const override { return false; }
    void SetIsFreeAbnormal(bool) override {}
    bool IsDead() const override { return GetProperty(PropertyId::HP) <= 0.0f; }
    int32_t MeleeType() const override { return 1; }
    int32_t MonsterRoleType() const override { return 0; }
    bool IsShield() const override { return false; }
    void SetIsShield(bool) override {}
    bool IsIgnoreShield() const override { return false; }
    void AddProperty(PropertyId id, float value) override {
        _properties[id] = std::max(0.0f, GetProperty(id) + value);
    }
    void ReduceProperty(PropertyId id, float value) override { AddProperty(id, -value); }
    void SetProperty(PropertyId id, float value) override { _properties[id] = value; }
    float GetProperty(PropertyId id) const override {
        auto it = _properties.find(id);
        return it == _properties.end() ? 0.0f : it->second;
    }
    // The normal hit goes through the stats framework in the game; here it is a plain damage.
    void AddEffect(const QuarnConfig::SkillEffect*, const std::string&, IUnit* source) override {
        _battle->Damage(source, this, source->CalcDamage(100.0f), DamageSource::Attack);
    }
    void RemoveEffect(const std::string&) override {}
    void OnTriggerBattleEvent(const std::string&, const std::vector<IUnit*>&) override {}
    bool CheckCondition(const std::string&, const std::vector<IUnit*>&) override { return true; }
    float GetStatsValue(const std::string&) const override { return 0.0f; }
    void SetStatsValue(const std::string&, float) override {}
    void OnUpdate() override {}
    int32_t CalcDamage(float percent) override {
        return static_cast<int32_t>(std::ceil(percent * 0.01f * GetProperty(PropertyId::ATTACK)));
    }
    int32_t CalcDamage(const DamageInfo& record) override {
        return static_cast<int32_t>(std::nearbyint(
            static_cast<float>(record.baseDmg) * (1.0f + record.additionalPer * 0.01f)));
    }
    void AddSkillDmgPer(int32_t, float) override {}
    void ReBlood(float amount) override {
        if (amount <= 0.0f) return;
        AddProperty(PropertyId::HP, amount);
        _battle->OnTriggerEvent(EventType::ReBlood, this);
    }
    void ReBloodPer(float percent) override {
        ReBlood(percent * 0.01f * GetProperty(PropertyId::HP_MAX));
    }
    void ResetAttackTimer() override {}
    void ResetSkillCd() override {}
    void Frozen() override {}
    void Vertigo(float, const std::string&) override {}
    BuffData* Shield(int32_t, const std::string&, float, const std::shared_ptr<IBuffEffect>&,
                     BuffSource) override {
        return nullptr;
    }
    ::BuffGroup* BuffGroup() override { return &_buffs; }
    ::SkillGroup* SkillGroup() override { return &_skills; }
    void SetPassiveSkill(int32_t) override {}
    void Clear() override {}
    void OnDead() override {}

private:
    Battlefield* _battle;
    CampType _camp;
    std::string _name;
    std::unordered_map<PropertyId, float> _properties;
    ::BuffGroup _buffs{this};
    ::SkillGroup _skills{this};
};

// Changes the damage being prepared, as the damage buffs of the game do.
class ReductionEffect : public BehaviourKind<ReductionEffect, IBuffEffect> {
public:
    void OnTrigger(Battlefield* battle, IUnit*, BuffData*) override {
        battle->DamageInfo().reduction += 5;
        battle->DamageInfo().additionalPer += 10;
    }
    void OnEnter(Battlefield*, IUnit*, BuffData*) override {}
    void OnRemove(Battlefield*, IUnit*, BuffData*) override {}
};

class CountingView : public IBattleView {
public:
    void SetBuffEffectState(IUnit*, const std::string&, bool) override {}
    void SetEffectState(IUnit*, const std::string&, bool) override {}
    void OnUsedSkill(ISkillReleaser*, int32_t) override {}
    void SetAttackBehavior(IUnit*, bool) override {}
    void OnTips(const std::string&) override {}
    void UpdatePlayerSkillLevel(int32_t, int32_t) override {}
    void OnShowEquipInfoPanel(int32_t) override {}
    void OnShowSkillInfoPanel(int32_t, int32_t) override {}
    void OnDamage(const DamageInfo& record) override {
        total += record.Damage;
        ++reports;
    }
    void UpdateBuff(const std::string&, const std::string&, int32_t) override {}
    void HideBuff(const std::string&) override {}

    int64_t total = 0;
    int64_t reports = 0;
};

void AddBuffs(BenchUnit& unit, const std::shared_ptr<IBuffEffect>& effect) {
    for (EventType timing : {EventType::BeHarmBefore, EventType::CalcDamage, EventType::Attack}) {
        BuffConfigData config;
        config.triggerTiming = timing;
        config.effects.push_back(effect);
        unit.BuffGroup()->AddBuff(BuffData::CreateBuff(100 + static_cast<int32_t>(timing), "bench",
                                                       config, &unit, BuffSource::Default));
    }
}

constexpr int kFrames = 10000;
constexpr float kFrameTime = 1.0f / 60.0f;

void BM_BattleFrames(benchmark::State& state) {
    Battlefield battle;
    CountingView view;
    battle.SetView(&view);
    std::vector<std::unique_ptr<BenchUnit>> units;
    units.push_back(std::make_unique<BenchUnit>(&battle, CampType::Player, "hero"));
    for (int i = 0; i < 5; ++i) {
        units.push_back(
            std::make_unique<BenchUnit>(&battle, CampType::Enemy, "monster" + std::to_string(i)));
    }
    const auto effect = std::make_shared<ReductionEffect>();
    for (auto& unit : units) {
        battle.AddUnit(unit.get());
        AddBuffs(*unit, effect);
    }
    int timerFirings = 0;
    battle.Timer().DelayLoop(1.0f, [&timerFirings] { ++timerFirings; });
    battle.StartRound();

    BenchUnit* hero = units.front().get();
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            battle.OnUpdate(kFrameTime);
            // Each unit attacks about twice a second, the monsters staggered.
            for (size_t i = 0; i < units.size(); ++i) {
                if ((frame + static_cast<int>(i) * 5) % 30 != 0) continue;
                battle.Attack(units[i].get(), 100, 1);
            }
            // A skill hit on every monster and a poison tick on the hero, twice a second.
            if (frame % 30 == 15) {
                battle.Damage(hero, AttackDamageType::Group, 60, DamageSource::Skill);
                battle.DamageToxin(hero, 2);
            }
        }
        benchmark::DoNotOptimize(view.total);
    }
    battle.EndRound();
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                           benchmark::Counter::kIsRate);
    state.counters["damage_reports_per_frame"] =
        static_cast<double>(view.reports) / (static_cast<double>(state.iterations()) * kFrames);
    state.counters["timer_firings"] = timerFirings;
}

BENCHMARK(BM_BattleFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
