// The payload of the battle trigger keys of the string-keyed bus: the key it was fired under,
// the unit that owns the trigger, the unit that set it off and the units it is aimed at. Units
// are the battle engine's (IUnit); the payload only points at them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/MEventArgs.h"

class IUnit;

class BattleEventTriggerArgs : public MEventArgs {
public:
    // No trigger unit: the owner. No target list: a list holding only the owner (null when
    // there is no owner either); an empty list given stays empty.
    explicit BattleEventTriggerArgs(std::string key, IUnit* owner = nullptr,
                                    IUnit* trigger = nullptr,
                                    std::optional<std::vector<IUnit*>> targets = std::nullopt);

    std::string eventId;
    IUnit* ownerUnit;
    IUnit* triggerUnit;
    std::vector<IUnit*> targetUnits;
};
