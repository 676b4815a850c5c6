// Gives a battle unit the origin of the skill being used or taken off for the length of a scope,
// then puts back the one it had. A unit that is not one of ours has no origins: nothing changes.
#pragma once

#include <string>

#include "run/KelvaroUnit.h"

class UnitOriginScope {
public:
    UnitOriginScope(IUnit* unit, const std::string& origin)
        : _unit(dynamic_cast<KelvaroUnit*>(unit)) {
        if (_unit != nullptr) {
            _previous = _unit->Origin();
            _unit->SetOrigin(origin);
        }
    }
    ~UnitOriginScope() {
        if (_unit != nullptr)
            _unit->SetOrigin(std::move(_previous));
    }
    UnitOriginScope(const UnitOriginScope&) = delete;
    UnitOriginScope& operator=(const UnitOriginScope&) = delete;

private:
    KelvaroUnit* _unit;
    std::string _previous;
};
