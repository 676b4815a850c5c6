// A trigger rule record: the engine event of its unit on which it fires, the events on which it is
// removed and reset, an optional condition and a fixed menu of actions. Records are built once in
// code (the equipment and race tables) and shared by every unit that installs them; they never
// change. A nested record left empty (none) is an action the rule does not take.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "battle/AbnormalStateType.h"
#include "battle/AttackDamageType.h"
#include "battle/DamageSource.h"
#include "battle/EventType.h"
#include "battle/PropertyId.h"
#include "battle/SelectTargetFilter.h"
#include "battle/SelectTargetType.h"

class IUnit;

struct TriggerLogic {
    enum class ConditionOpCode : int32_t {
        None = 0,
        DamageSource = 1,
        RandomPer = 2,
        IntervalTime = 3,
        Abnormal = 4,
    };

    // One property change: a flat value, or value per cent of a property of the target.
    struct Property {
        Battle::PropertyId id = Battle::PropertyId::ATTACK;
        float value = 0.0f;
        bool isPer = false;
        // 0: the property `id` itself.
        Battle::PropertyId perId = static_cast<Battle::PropertyId>(0);

        float GetValue(const IUnit* unit) const;
    };

    struct Properties {
        std::vector<Property> ps;
        SelectTargetFilter targetFilter = SelectTargetFilter::Self;
        SelectTargetType targetType = SelectTargetType::Default;
        // True: the changes are recorded, and taken back by the rule's reset or after
        // resetDelayTime; false: they stay on the units for good.
        bool isForever = true;
        float resetDelayTime = 0.0f;
    };

    struct DmgReduction {
        DamageSource source = DamageSource::Attack;
        int32_t reductionPer = 0;
        // -1: a skill of any colour.
        int32_t skillColor = -1;
        bool isImmune = false;
    };

    struct Damage {
        // True: a share of the current damage, sent back to its source.
        bool isFormReverse = false;
        int32_t per = 0;
        AttackDamageType type = AttackDamageType::Single;
        DamageSource source = DamageSource::Skill;
    };

    struct Attack {
        int32_t count = 1;
        int32_t dmgPer = 0;
    };

    struct Vertigo {
        std::string name;
        float time = 0.0f;
        SelectTargetFilter targetFilter = SelectTargetFilter::Single;
        SelectTargetType targetType = SelectTargetType::Enemy;
    };

    struct ReBlood {
        int32_t per = 0;
        // 2: the current damage record's Damage; 1: the unit's HP_MAX; anything else: nothing.
        int32_t valueSource = 0;

        float GetValue(IUnit* unit) const;
    };

    struct Abnormal {
        // Per ten thousand.
        int32_t randomPer = 0;
        AbnormalStateType stateType = AbnormalStateType::Burn;
        SelectTargetFilter targetFilter = SelectTargetFilter::Damage;
        SelectTargetType targetType = SelectTargetType::Enemy;
    };

    struct SkillCooldown {
        // -1: every filled slot.
        int32_t index = 0;
        float time = 0.0f;
    };

    // The condition's argument: a DamageSource for DamageSource, an int for RandomPer and
    // IntervalTime, a SelectTargetFilter for Abnormal.
    using ConditionArg = std::variant<int32_t, DamageSource, SelectTargetFilter>;

    // None: fires once when installed.
    EventType triggerTiming = EventType::None;
    // Immediate: removed right after its first firing.
    EventType removeTiming = EventType::None;
    EventType resetTiming = EventType::None;
    // Above 0: the rule fires at most this many times between resets.
    int32_t maxTriggerCount = 0;
    // Kept, and starts no repeat loop: no rule repeats.
    float loopIntervalTime = 0.0f;
    ConditionOpCode conditionOpCode = ConditionOpCode::None;
    ConditionArg conditionOpArgs = 0;
    std::optional<Properties> properties;
    std::optional<DmgReduction> reduction;
    std::optional<Damage> damage;
    std::optional<Attack> attack;
    std::optional<Vertigo> vertigo;
    std::optional<ReBlood> reBlood;
    bool isFreeAbnormal = false;
    std::optional<Abnormal> abnormal;
    int32_t additionalAttackCount = 0;
    int32_t dmgAdditionalPer = 0;
    int32_t dmgCoinPer = 0;
    std::optional<SkillCooldown> skillCooldown;
};
