// How many frames per second the battle engine sustains for one hero against five monsters:
// every frame ticks the battlefield; units attack on their own cadence, skills and poison deal
// damage through the pipeline, and a few buffs per unit take part in every dispatch.
// BM_BattleCatalogue runs the same fight with the hero using its slot skills as a player would,
// the slots going through every shipped skill and one skill of each effect kind no shipped skill
// uses (so the hero gives the abnormal states), the monsters carrying the dodge layers and the
// reflection of the shipped states, and counts the allocations made inside the fight's own
// attacks and damages. BM_BattleRules is that fight with the equipment and race trigger rules.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/Battlefield.h"
#include "battle/BehaviourKind.h"
#include "battle/BuffGroup.h"
#include "battle/EquipLogic.h"
#include "battle/IBattleView.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillGroup.h"
#include "battle/TriggerInfo.h"
#include "platform/base/Paths.h"
#include "platform/scene/FrameDriver.h"

namespace {

// The counting allocator: every operator new counts while counting is on and allowed.
bool gCountAllocations = false;
bool gCountingAllowed = true;
int64_t gAllocations = 0;

}  // namespace

// The replacements pair malloc with free themselves; inlined into callers, GCC takes them for the
// library's operators and warns of a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (gCountAllocations && gCountingAllowed) ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Counts the allocations of one scope.
struct CountAllocations {
    CountAllocations() { gCountAllocations = true; }
    ~CountAllocations() { gCountAllocations = false; }
};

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
    bool IsShield() const override { return _isShield; }
    void SetIsShield(bool value) override { _isShield = value; }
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
    void AddPassiveSkill(const QuarnConfig::Skill*) override {}
    void OnTriggerBattleEvent(const std::string&, const std::vector<IUnit*>&) override {}
    bool CheckCondition(const std::string&, const std::vector<IUnit*>&) override { return true; }
    float GetStatsValue(const std::string&) const override { return 0.0f; }
    void SetStatsValue(const std::string&, float) override {}
    void OnUpdate() override {
        if (updateBuffs) _buffs.OnUpdate();
    }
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
    void ResetSkillCd() override { _skills.ResetCd(); }
    // As the battle unit does: a freeze of one second, a stun of its time, a shield buff that
    // carries the shield itself.
    void Frozen() override { _battle->AddAbnormalState(AbnormalStateType::Frozen, this, 1.0f, 0); }
    void Vertigo(float seconds, const std::string&) override {
        _battle->AddAbnormalState(AbnormalStateType::Vertigo, this, seconds, 0);
    }
    BuffData* Shield(int32_t shieldId, const std::string& name, float duration,
                     const std::shared_ptr<IBuffEffect>& effect, BuffSource source) override {
        std::shared_ptr<BuffData> buff = BuffGroup::Create(shieldId, name, this, source);
        BuffConfigData* config = buff->ConfigLogic();
        config->triggerTiming = EventType::BeHarmBefore;
        config->removeTiming = EventType::RoundEnd;
        config->duration = duration;
        config->effects.push_back(effect);
        _buffs.AddBuff(buff);
        return buff.get();
    }
    ::BuffGroup* BuffGroup() override { return &_buffs; }
    ::SkillGroup* SkillGroup() override { return &_skills; }
    void SetPassiveSkill(int32_t) override {}
    void Clear() override {}
    void OnDead() override {}

    // The battle unit updates its buffs every frame; the plain fight leaves it out.
    bool updateBuffs = false;

private:
    Battlefield* _battle;
    CampType _camp;
    std::string _name;
    std::unordered_map<PropertyId, float> _properties;
    bool _isShield = false;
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

// Skills of the effect kinds no shipped skill uses: (id, row fields, asset).
struct BenchSkill {
    int32_t id;
    const char* args;
    const char* asset;
};

constexpr BenchSkill kBenchSkills[] = {
    {19001, "[]", R"({"targetFilter": "Single", "effects": [{"kind": "Skill.AddBuffEffect",
        "per": 5000, "stateType": "Vertigo", "duration": 1, "overlapStrategy": 3}]})"},
    {19002, "[]", R"({"targetFilter": "Single", "effects": [{"kind": "Skill.AddBuffLayer",
        "stateType": "Toxin"}]})"},
    {19003, "[30]", R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.AttackFrozenEffect"}]})"},
    {19004, "[]", R"({"targetFilter": "Self", "effects": [{"kind": "Skill.ChangePropertyEffect",
        "propertyId": "LUCKY", "propertyValue": 1, "doublePer": 50}]})"},
    {19005, "[1]", R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.Property2DamageEffect", "propertyId": "ATTACK"}]})"},
    {19006, "[1]", R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.RandomSkillUpgrade"}]})"},
    {19007, "[]", R"({"targetFilter": "Self", "effects": [{"kind": "Skill.RefreshSkills"}]})"},
    {19008, "[2]", R"({"targetFilter": "Single", "effects": [{"kind": "Skill.SilentEffect"}]})"},
    {19009, "[2]", R"({"targetFilter": "Single", "effects": [
        {"kind": "Skill.TriggerBuffEffect", "stateType": "Toxin"}]})"},
    {19010, "[]", R"({"targetFilter": "Single", "effects": [
        {"kind": "Skill.TriggerEventEffect", "type": "Crit"}]})"},
};

// An asset root of the bench's own: the shipped skills, buffs and skill rows, and the skills
// above.
std::filesystem::path CatalogueAssets() {
    namespace fs = std::filesystem;
    const fs::path shipped = platform::Paths::DefaultAssetRoot();
    const fs::path root = fs::temp_directory_path() / "kelvaro-bench-catalogue";
    fs::remove_all(root);
    fs::create_directories(root / "TextAsset/Config");
    fs::copy(shipped / "Skill", root / "Skill");
    fs::copy(shipped / "Buffs", root / "Buffs");
    fs::copy_file(shipped / "TextAsset/Config/CfgSkill.txt",
                  root / "TextAsset/Config/CfgSkill.txt");
    std::ofstream rows(root / "TextAsset/Config/CfgSkill.txt", std::ios::app | std::ios::binary);
    for (const BenchSkill& skill : kBenchSkills) {
        const std::string id = std::to_string(skill.id);
        rows << id << R"(={"id": )" << id << R"(, "name": "bench)" << id
             << R"(", "quality": 1, "mp": 5, "cd": 8, "args": )" << skill.args << "}\n";
        std::ofstream(root / ("Skill/" + id + ".json"), std::ios::binary) << skill.asset;
    }
    return root;
}

std::vector<int32_t> CatalogueIds() {
    std::vector<int32_t> ids;
    const std::filesystem::path folder = platform::Paths::AssetRoot() / "Skill";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ids.push_back(std::stoi(entry.path().stem().string()));
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool IsStopped(BenchUnit& unit) {
    const BuffGroup& buffs = *unit.BuffGroup();
    return buffs.IsAbnormalState(AbnormalStateType::Frozen) ||
           buffs.IsAbnormalState(AbnormalStateType::Silent) ||
           buffs.IsAbnormalState(AbnormalStateType::Vertigo);
}

// The catalogue fight; withRules adds the trigger rules: the hero wears every rule item but 132
// (whose attack bonus would pile up over a fight's many attacks) and each monster has a race, all
// installed at the start of each fight and taken off at its end, as the battle system does.
void RunCatalogue(benchmark::State& state, bool withRules) {
    const std::filesystem::path previousRoot = platform::Paths::AssetRoot();
    platform::Paths::SetAssetRoot(CatalogueAssets());
    const std::vector<int32_t> catalogue = CatalogueIds();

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
        unit->updateBuffs = true;
        battle.AddUnit(unit.get());
        AddBuffs(*unit, effect);
    }
    BenchUnit* hero = units.front().get();
    hero->SetProperty(PropertyId::MP, 1.0e9f);
    SkillGroup& slots = *hero->SkillGroup();
    size_t next = 0;
    for (int32_t slot = 0; slot < SkillGroup::kSlotCount; ++slot) {
        slots.Set(catalogue[next++ % catalogue.size()], slot, 1);
    }

    int64_t hits = 0;
    int64_t uses = 0;
    // One fight of the loop below: the allocations it counts are those of a fight that runs.
    std::vector<int32_t> equips;
    for (const auto& [id, rules] : EquipLogic::Config()) {
        if (id != 132) equips.push_back(id);
    }
    std::sort(equips.begin(), equips.end());
    std::vector<std::shared_ptr<TriggerInfo>> raceRules;
    const auto fight = [&] {
        if (withRules) {
            for (int32_t id : equips) battle.ChangeEquip(hero, id);
            for (size_t i = 1; i < units.size(); ++i) {
                for (auto& rule : battle.AddPassiveSkillTriggers(
                         units[i].get(), 11001 + static_cast<int32_t>((i - 1) % 5))) {
                    raceRules.push_back(std::move(rule));
                }
            }
        }
        battle.StartRound();
        // The states leave at the round's end; every fight gives them anew.
        for (size_t i = 1; i < units.size(); ++i) {
            battle.AddAbnormalState(AbnormalStateType::Replacement, units[i].get(), 0.0f, 20);
            battle.AddAbnormalState(AbnormalStateType::Backlight, units[i].get(), 0.0f, 0);
        }
        for (int frame = 0; frame < kFrames; ++frame) {
            platform::FrameDriver::Step(kFrameTime);
            battle.OnUpdate(kFrameTime);
            for (size_t i = 0; i < units.size(); ++i) {
                if ((frame + static_cast<int>(i) * 5) % 30 != 0) continue;
                // The battle screen stops the figures of frozen, silenced and stunned units.
                if (IsStopped(*units[i])) continue;
                CountAllocations counting;
                battle.Attack(units[i].get(), 100, 1);
                ++hits;
            }
            if (frame % 30 == 15) {
                CountAllocations counting;
                battle.Damage(hero, AttackDamageType::Group, 60, DamageSource::Skill);
                battle.DamageToxin(hero, 2);
                hits += 2;
            }
            // The skill bar fires every ready slot, paying its cost and starting its cooldown as
            // in play; a slot whose skill cooled down after its use moves on to the next skill.
            for (int32_t slot = 0; slot < SkillGroup::kSlotCount; ++slot) {
                const SkillData* skill = slots.GetByIndex(slot);
                if (skill == nullptr || skill->IsInCd()) continue;
                if (skill->lastUseTime() > 0.0f) {
                    slots.Set(catalogue[next++ % catalogue.size()], slot, 1);
                }
                if (battle.TryUseSkill(hero, slot, true)) ++uses;
            }
        }
        battle.EndRound();
        if (withRules) {
            for (int32_t id : equips) battle.RemoveEquip(hero, id);
            battle.RemoveTriggers(raceRules);
            raceRules.clear();
        }
    };
    // A first fight outside the measure: the engine's reused buffers reach their sizes there.
    gCountingAllowed = false;
    fight();
    gCountingAllowed = true;
    hits = 0;
    uses = 0;
    gAllocations = 0;
    // Every iteration is one fight: the buffs that last until the round ends go with it.
    for (auto _ : state) {
        fight();
        benchmark::DoNotOptimize(view.total);
    }
    battle.ClearUnits();
    platform::Paths::SetAssetRoot(previousRoot);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                           benchmark::Counter::kIsRate);
    state.counters["allocations_per_hit"] =
        static_cast<double>(gAllocations) / static_cast<double>(std::max<int64_t>(1, hits));
    state.counters["skill_uses"] = static_cast<double>(uses);
    state.counters["skills"] = static_cast<double>(catalogue.size());
}

void BM_BattleCatalogue(benchmark::State& state) { RunCatalogue(state, false); }

BENCHMARK(BM_BattleCatalogue)->Unit(benchmark::kMillisecond);

void BM_BattleRules(benchmark::State& state) { RunCatalogue(state, true); }

BENCHMARK(BM_BattleRules)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
