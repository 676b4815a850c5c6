// The engine's view of a unit. The battle system's unit type is the one real implementation; the
// engine never creates, owns or frees a unit, it only references the units added to a battlefield.
//
// What the engine relies on:
// - Camp() is Player or Enemy and never changes.
// - IsDead() is true while the HP property is 0 or less. Dead units get no events, no damage and no
//   skill effects, but stay in their camp until the battle system removes them.
// - GetProperty of a property the unit has no stat for is 0; writes to it are ignored.
// - CalcDamage(record) is the source unit's scaled base damage for a damage record; the engine
//   applies reductions, shields and life steal itself.
// - ReBlood heals and raises EventType::ReBlood on the unit when it healed by more than 0.
// - AddEffect applies a named stats effect with the source's stats: the normal hit is
//   (none, "NormalAttack", attacker).
// - OnUpdate is called once per tick while a round runs; the unit updates its buffs there.
// - BuffGroup() and SkillGroup() are owned by the unit and may be null once it was cleared.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BuffSource.h"
#include "battle/CampType.h"
#include "battle/PropertyId.h"

class Battlefield;
class BuffData;
class BuffGroup;
class IBuffEffect;
class SkillGroup;
struct DamageInfo;

namespace QuarnConfig {
class Skill;
class SkillEffect;
}

class IUnit {
public:
    virtual ~IUnit() = default;

    virtual Battlefield* Battle() const = 0;
    virtual CampType Camp() const = 0;
    // A text naming the unit in log lines.
    virtual std::string Name() const = 0;
    // True while the unit carries an abnormal state.
    virtual bool IsAbnormal() const = 0;
    // True: abnormal states are not applied to the unit.
    virtual bool IsFreeAbnormal() const = 0;
    virtual void SetIsFreeAbnormal(bool value) = 0;
    virtual bool IsDead() const = 0;
    // 0 without a monster record, 1 melee monster, 2 ranged monster.
    virtual int32_t MeleeType() const = 0;
    // The monster's role type, 0 without a monster record.
    virtual int32_t MonsterRoleType() const = 0;
    virtual bool IsShield() const = 0;
    virtual void SetIsShield(bool value) = 0;
    // True: the unit's shields do not register for damage.
    virtual bool IsIgnoreShield() const = 0;

    // A negative value subtracts.
    virtual void AddProperty(Battle::PropertyId id, float value) = 0;
    virtual void ReduceProperty(Battle::PropertyId id, float value) = 0;
    virtual void SetProperty(Battle::PropertyId id, float value) = 0;
    virtual float GetProperty(Battle::PropertyId id) const = 0;

    // skillEffect is the configuration row of a configuration-table skill's effect, or null.
    virtual void AddEffect(const QuarnConfig::SkillEffect* skillEffect, const std::string& effectId,
                           IUnit* source) = 0;
    virtual void RemoveEffect(const std::string& effectId) = 0;
    // Gains a passive skill (a configuration-table row, passive or not); null adds nothing.
    virtual void AddPassiveSkill(const QuarnConfig::Skill* skill) = 0;
    // Lets the unit's passive skills react to a string battle event.
    virtual void OnTriggerBattleEvent(const std::string& eventId,
                                      const std::vector<IUnit*>& triggerUnits) = 0;
    // The trigger condition of a configuration-table skill.
    virtual bool CheckCondition(const std::string& condition,
                                const std::vector<IUnit*>& targetUnits) = 0;
    virtual float GetStatsValue(const std::string& name) const = 0;
    virtual void SetStatsValue(const std::string& name, float value) = 0;

    virtual void OnUpdate() = 0;
    // The unit's damage for a percent of its attack.
    virtual int32_t CalcDamage(float percent) = 0;
    // The unit's scaled base damage for a record it deals.
    virtual int32_t CalcDamage(const DamageInfo& record) = 0;
    // A skill-damage bonus for skills of one quality.
    virtual void AddSkillDmgPer(int32_t quality, float value) = 0;
    virtual void ReBlood(float amount) = 0;
    // Heals by a percent of HP_MAX.
    virtual void ReBloodPer(float percent) = 0;
    virtual void ResetAttackTimer() = 0;
    virtual void ResetSkillCd() = 0;
    virtual void Frozen() = 0;
    virtual void Vertigo(float seconds, const std::string& name) = 0;
    // Adds a shield buff (trigger BeHarmBefore, removed at RoundEnd, lasting duration seconds)
    // whose one effect is this very object, not a copy, and returns it. The buff holds the effect
    // through the pointer given, and so shares whatever owner that pointer shares.
    virtual BuffData* Shield(int32_t shieldId, const std::string& name, float duration,
                             const std::shared_ptr<IBuffEffect>& effect, BuffSource source) = 0;

    virtual ::BuffGroup* BuffGroup() = 0;
    virtual ::SkillGroup* SkillGroup() = 0;

    virtual void SetPassiveSkill(int32_t id) = 0;
    // The battlefield clears its units when the battle ends: the unit removes its buffs and lets
    // go of its groups.
    virtual void Clear() = 0;
    virtual void OnDead() = 0;
};
