/*
 * Builds the payload entirely in the initializer list, taking both fallbacks from the
 * constructor's parameters rather than from members already set.
 */
#include "core/BattleEventTriggerArgs.h"

#include <utility>

BattleEventTriggerArgs::BattleEventTriggerArgs(std::string key, IUnit* owner, IUnit* trigger,
                                               std::optional<std::vector<IUnit*>> targets)
    : eventId(std::move(key)),
      ownerUnit(owner),
      triggerUnit(trigger != nullptr ? trigger : owner),
      targetUnits(targets ? std::move(*targets) : std::vector<IUnit*>{owner}) {}
