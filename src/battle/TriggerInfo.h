// One installed trigger rule: a shared rule record applied to one unit. The battlefield's rule set
// holds it from installation to removal, and so may whoever installed it (to take it off later).
//
// Contract:
// - OnTrigger is one firing: nothing once maxTriggerCount firings were made since the last reset,
//   or while the condition is false; otherwise the record's actions run in their fixed order on
//   the unit's battlefield (the current damage and attack records are the battlefield's).
// - Kept property changes (isForever) are recorded here and taken back by Reset, or handed to the
//   battlefield for a take-back after resetDelayTime; changes not kept are never recorded.
// - Reset takes back the recorded changes, stops the repeat timer and starts the counts over.
//   IntervalTime and Abnormal conditions reset the rule at every test.
// - GetConditionState raises platform::InvalidCastError when the record's argument is not of the
//   type its op-code reads.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/PropertyId.h"
#include "battle/TriggerLogic.h"

class IUnit;

class TriggerInfo {
public:
    // One property change a rule made and can take back.
    struct ChangedProperty {
        IUnit* unit = nullptr;
        Battle::PropertyId id = Battle::PropertyId::ATTACK;
        float value = 0.0f;
    };

    // The record must outlive the instance (records live in static tables).
    TriggerInfo(const TriggerLogic* logic, IUnit* user) : _logic(logic), _user(user) {}

    const TriggerLogic* Logic() const { return _logic; }
    IUnit* User() const { return _user; }

    void OnTrigger();
    void Reset();
    void OnRemove() { Reset(); }
    bool GetConditionState();

    int32_t triggerCount = 0;
    float lastTriggerGameTime = 0.0f;
    uint32_t loopTimerId = 0;
    std::optional<std::vector<ChangedProperty>> changeProperties;

private:
    void ChangeProperties(const TriggerLogic::Properties& properties);
    void DealDamage(const TriggerLogic::Damage& damage);

    const TriggerLogic* _logic;
    IUnit* _user;
};
