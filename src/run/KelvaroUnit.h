// The battle unit: the one IUnit of the game, for the hero, the boss and every monster. Each unit
// is bound to its battle cell, so every property is a named stat of the cell's figure (the map of
// GetPropertyName), every effect is a stats effect or one of the unit's own kinds, and the hero's
// passive skills are held, fired by the string-bus battle events, expired and saved here.
//
// Contract:
// - Properties without a stat, stats the cell lacks, and a cell not bound yet read 0 and ignore
//   writes. HP_MAX and MP_MAX read the derived maxima ("HpMaxReal", "MpMaxReal") and write, and
//   add to, the recorded ones ("HpMax", "MpMax"). AddProperty never goes below 0.
// - Origin: the battle system sets a current origin around its calls (empty by default). Stats
//   effects applied to this unit are tagged with it; a passive gained keeps it and sets it again
//   when it fires; RemoveEffect under an origin takes off only that origin's instances, without
//   one every instance of the name.
// - Passives: a pass over the list as it stood at its start; expiry by lifetime (at a matching
//   event, unused) and by count; marked removals after the pass, in marking order. The hero's list
//   is saved under "player_passive_skill" whenever it changes (gain, use, expiry, removal), with
//   each entry's remaining lifetime.
// - An empty or blank condition is met, with or without stats or targets.
// - Damage rates of a role cell are its record's, plus what installed rules hold on the unit for
//   the matching properties (the record never holds those); BossDamage counts against the boss's
//   cell as EliteDamage does against elites.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BuffGroup.h"
#include "battle/IUnit.h"
#include "battle/SkillGroup.h"
#include "battle/TriggerInfo.h"
#include "run/PassiveSkillStats.h"

class BattleSystem;
class CellData;

class KelvaroUnit : public IUnit {
public:
    KelvaroUnit(::Battlefield* battle, CampType camp, uint32_t id,
                std::shared_ptr<::CellData> cell);
    ~KelvaroUnit() override;
    KelvaroUnit(const KelvaroUnit&) = delete;
    KelvaroUnit& operator=(const KelvaroUnit&) = delete;

    // The stat a property reads (isSet false) or writes (true); empty for a property without one.
    static std::string_view GetPropertyName(Battle::PropertyId id, bool isSet);

    ::Battlefield* Battle() const override { return _battle; }
    CampType Camp() const override { return _camp; }
    std::string Name() const override;
    bool IsAbnormal() const override;
    bool IsFreeAbnormal() const override { return _isFreeAbnormal; }
    void SetIsFreeAbnormal(bool value) override { _isFreeAbnormal = value; }
    bool IsDead() const override;
    int32_t MeleeType() const override;
    int32_t MonsterRoleType() const override;
    bool IsShield() const override { return _isShield; }
    void SetIsShield(bool value) override { _isShield = value; }
    bool IsIgnoreShield() const override;

    void AddProperty(Battle::PropertyId id, float value) override;
    void ReduceProperty(Battle::PropertyId id, float value) override { AddProperty(id, -value); }
    void SetProperty(Battle::PropertyId id, float value) override;
    float GetProperty(Battle::PropertyId id) const override;

    void AddEffect(const QuarnConfig::SkillEffect* skillEffect, const std::string& effectId,
                   IUnit* source) override;
    void RemoveEffect(const std::string& effectId) override;
    void AddPassiveSkill(const QuarnConfig::Skill* skill) override;
    void OnTriggerBattleEvent(const std::string& eventId,
                              const std::vector<IUnit*>& triggerUnits) override;
    bool CheckCondition(const std::string& condition,
                        const std::vector<IUnit*>& targetUnits) override;
    float GetStatsValue(const std::string& name) const override;
    void SetStatsValue(const std::string& name, float value) override;

    void OnUpdate() override;
    int32_t CalcDamage(float percent) override;
    int32_t CalcDamage(const DamageInfo& record) override;
    void AddSkillDmgPer(int32_t quality, float value) override;
    void ReBlood(float amount) override;
    void ReBloodPer(float percent) override;
    void ResetAttackTimer() override;
    void ResetSkillCd() override;
    void Frozen() override;
    void Vertigo(float seconds, const std::string& name) override;
    BuffData* Shield(int32_t shieldId, const std::string& name, float duration,
                     const std::shared_ptr<IBuffEffect>& effect, BuffSource source) override;
    ::BuffGroup* BuffGroup() override { return _buffGroup.get(); }
    ::SkillGroup* SkillGroup() override { return _skillGroup.get(); }
    void SetPassiveSkill(int32_t id) override;
    void Clear() override;
    void OnDead() override;

    // The hero's saved passives, restored as copies; their "passive_" stats come with the saved
    // stats.
    void AddPassiveSkills(const std::vector<PassiveSkillStats>& rolePassiveSkills);
    void ClearPassiveSkill();
    // The first passive of that skill id.
    void RemovePassiveSkill(const std::string& id);
    // Every passive gained under that origin (KelvaroUnitOrigins.cpp).
    void RemovePassiveSkillsOf(const std::string& origin);
    // Null until the first passive arrives.
    const std::vector<PassiveSkillStats>* PassiveSkills() const {
        return mPassiveSkills ? &*mPassiveSkills : nullptr;
    }
    const std::vector<std::shared_ptr<TriggerInfo>>& PassiveSkillTriggers() const {
        return passiveSkillTriggers;
    }

    uint32_t UID() const { return _uid; }
    ::CellData& CellData() const { return *_cell; }

    const std::string& Origin() const { return _origin; }
    void SetOrigin(std::string origin) { _origin = std::move(origin); }

    // Writes the hero's passive list with each entry's lifetime left now; nothing for another
    // unit. Every change of the list saves it, and so does every save of the hero's stats, so
    // the time since the last change counts too.
    void SavePassiveSkills() const;

private:
    // Whether this unit's passives are the hero's, which the save keeps.
    bool IsHero() const;
    void AddAmount(const QuarnConfig::SkillEffect& row);

    ::Battlefield* _battle;
    CampType _camp;
    uint32_t _uid;
    std::shared_ptr<::CellData> _cell;
    bool _isFreeAbnormal = false;
    bool _isShield = false;
    std::optional<std::vector<PassiveSkillStats>> mPassiveSkills;
    std::vector<float> rateList;
    std::unique_ptr<::BuffGroup> _buffGroup;
    std::unique_ptr<::SkillGroup> _skillGroup;
    std::vector<std::shared_ptr<TriggerInfo>> passiveSkillTriggers;
    std::string _origin;
};
