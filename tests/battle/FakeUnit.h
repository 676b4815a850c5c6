// A unit for engine tests: a property map with the battle unit's rules (AddProperty never goes
// below 0, ReBlood heals and raises ReBlood, CalcDamage(percent) is ceil(p * 0.01 * ATTACK),
// Frozen and Vertigo give their abnormal states, Shield adds a shield buff carrying the effect
// itself, the update updates the buffs, ResetSkillCd starts every cooldown), its own buff and
// skill groups, and a record of what the engine asked of it.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/BuffGroup.h"
#include "battle/DamageInfo.h"
#include "battle/IUnit.h"
#include "battle/SkillGroup.h"

class FakeUnit : public IUnit {
public:
    struct EffectCall {
        std::string effectId;
        IUnit* source = nullptr;
    };

    FakeUnit(Battlefield* battle, CampType camp, std::string name, float hp = 100.0f);

    Battlefield* Battle() const override { return _battle; }
    CampType Camp() const override { return _camp; }
    std::string Name() const override { return _name; }
    bool IsAbnormal() const override { return _buffGroup.IsAbnormal(); }
    bool IsFreeAbnormal() const override { return _isFreeAbnormal; }
    void SetIsFreeAbnormal(bool value) override { _isFreeAbnormal = value; }
    bool IsDead() const override { return GetProperty(Battle::PropertyId::HP) <= 0.0f; }
    int32_t MeleeType() const override { return meleeType; }
    int32_t MonsterRoleType() const override { return monsterRoleType; }
    bool IsShield() const override { return _isShield; }
    void SetIsShield(bool value) override { _isShield = value; }
    bool IsIgnoreShield() const override { return false; }

    void AddProperty(Battle::PropertyId id, float value) override;
    void ReduceProperty(Battle::PropertyId id, float value) override { AddProperty(id, -value); }
    void SetProperty(Battle::PropertyId id, float value) override { properties[id] = value; }
    float GetProperty(Battle::PropertyId id) const override;

    void AddEffect(const QuarnConfig::SkillEffect* skillEffect, const std::string& effectId,
                   IUnit* source) override;
    void RemoveEffect(const std::string& effectId) override { removedEffects.push_back(effectId); }
    void AddPassiveSkill(const QuarnConfig::Skill*) override {}
    void OnTriggerBattleEvent(const std::string& eventId,
                              const std::vector<IUnit*>& triggerUnits) override;
    bool CheckCondition(const std::string& condition,
                        const std::vector<IUnit*>& targetUnits) override;
    float GetStatsValue(const std::string&) const override { return 0.0f; }
    void SetStatsValue(const std::string&, float) override {}

    void OnUpdate() override;
    int32_t CalcDamage(float percent) override;
    int32_t CalcDamage(const DamageInfo& record) override;
    void AddSkillDmgPer(int32_t quality, float value) override { skillDmgPer[quality] += value; }
    void ReBlood(float amount) override;
    void ReBloodPer(float percent) override;
    void ResetAttackTimer() override { ++attackTimerResets; }
    void ResetSkillCd() override { _skillGroup.ResetCd(); }
    void Frozen() override;
    void Vertigo(float seconds, const std::string& name) override;
    BuffData* Shield(int32_t shieldId, const std::string& name, float duration,
                     const std::shared_ptr<IBuffEffect>& effect, BuffSource source) override;
    ::BuffGroup* BuffGroup() override { return &_buffGroup; }
    ::SkillGroup* SkillGroup() override { return &_skillGroup; }
    void SetPassiveSkill(int32_t) override {}
    void Clear() override;
    void OnDead() override {}

    std::unordered_map<Battle::PropertyId, float> properties;
    // Replaces the default scaling of CalcDamage(record): round(baseDmg * (1 + additionalPer %)).
    std::function<int32_t(const DamageInfo&)> scaleDamage;
    // Runs at each OnUpdate, before the buffs update.
    std::function<void()> onUpdate;
    // Runs at each ReBlood, before the heal.
    std::function<void()> onReBlood;
    // Answers CheckCondition; unset: true.
    std::function<bool(const std::string&)> condition;
    int32_t monsterRoleType = 0;
    int32_t meleeType = 0;
    // The skill-damage bonuses by quality.
    std::unordered_map<int32_t, float> skillDmgPer;

    std::vector<EffectCall> effects;
    std::vector<std::string> removedEffects;
    std::vector<float> heals;
    std::vector<std::string> battleEvents;
    std::vector<std::string> conditionsAsked;
    int updates = 0;
    int attackTimerResets = 0;
    int clears = 0;

private:
    Battlefield* _battle;
    CampType _camp;
    std::string _name;
    bool _isFreeAbnormal = false;
    bool _isShield = false;
    ::BuffGroup _buffGroup{this};
    ::SkillGroup _skillGroup{this};
};
