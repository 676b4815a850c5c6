// One named stat of a set (StatSet.h), reached through StatSet::Find and valid as long as its
// set. A stored stat keeps its value; a derived stat reads its formula plus an offset, and a
// write sets the offset, so the value reads back as written and then follows the formula.
//
// Every write is clamped to the stat's current [Min, Max] (when Min is above Max, Min wins); a
// bound may follow other stats (the maximum of "Hp" is "HpMaxReal"), and the set keeps its
// stored values inside such bounds whenever anything changes. A write to the set's health stat
// fires OnHealthChange when the value moves (never OnHealthGetModify: writes are not hits).
#pragma once

#include <cstdint>
#include <string>

#include "platform/stats/StatBound.h"

namespace platform {

class StatExpression;
class StatSet;

class Stat {
public:
    const std::string& Name() const;
    int32_t NameId() const { return _nameId; }

    float Value() const;
    void SetValue(float value);
    float Min() const;
    float Max() const;
    // Fixes that end of the range to a number, then keeps the value inside it.
    void SetMin(float value);
    void SetMax(float value);

    bool IsDerived() const { return _formula != nullptr; }
    // Made by StatSet::AddOrSet rather than by the definitions.
    bool IsRunTime() const { return _runTime; }
    bool HasRegen() const { return _regen != nullptr; }
    bool RegenEnabled() const { return _regenEnabled; }
    void SetRegenEnabled(bool enabled) { _regenEnabled = enabled; }

private:
    friend class StatSet;

    float Clamp(float value) const;
    float Bound(const StatBound& bound) const;
    float Formula() const;

    StatSet* _set = nullptr;
    int32_t _nameId = -1;
    // The value of a stored stat; the offset of a derived one.
    float _value = 0.0f;
    StatBound _min;
    StatBound _max;
    const StatExpression* _formula = nullptr;
    const StatExpression* _regen = nullptr;
    bool _regenEnabled = false;
    bool _runTime = false;
};

}  // namespace platform
