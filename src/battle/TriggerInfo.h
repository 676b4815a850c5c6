// One installed trigger rule: a shared rule record applied to one unit. The battlefield's rule set
// holds it from installation to removal, and so may whoever installed it (to take it off later).
#pragma once

#include <cstdint>

#include "battle/TriggerLogic.h"

class IUnit;

class TriggerInfo {
public:
    // The record must outlive the instance (records live in static tables).
    TriggerInfo(const TriggerLogic* logic, IUnit* user) : _logic(logic), _user(user) {}

    const TriggerLogic* Logic() const { return _logic; }
    IUnit* User() const { return _user; }

    // One firing, unless the rule has used up its firings since the last reset.
    void OnTrigger();
    // Starts the rule over.
    void Reset();

    int32_t triggerCount = 0;

private:
    const TriggerLogic* _logic;
    IUnit* _user;
};
