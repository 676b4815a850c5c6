/*
 * Computes a stat's value and range on demand and passes writes to its set. Reads evaluate bounds
 * and formula afresh, so they follow other stats. Writes collect health changes in local notes,
 * let the set settle, and fire the notes last, when the set is consistent again.
 */
#include "platform/stats/Stat.h"

#include "platform/stats/StatExpression.h"
#include "platform/stats/StatNames.h"
#include "platform/stats/StatSet.h"

namespace platform {

const std::string& Stat::Name() const {
    return StatNames::Name(_nameId);
}

float Stat::Bound(const StatBound& bound) const {
    return bound.expression != nullptr ? bound.expression->Evaluate(_set) : bound.number;
}

float Stat::Min() const {
    return Bound(_min);
}
float Stat::Max() const {
    return Bound(_max);
}

float Stat::Clamp(float value) const {
    const float lo = Min();
    const float hi = Max();
    // The minimum is tested last so that it wins: with Min 5 and Max 3, a value of 4 becomes 3,
    // then 5.
    if (value > hi)
        value = hi;
    if (value < lo)
        value = lo;
    return value;
}

float Stat::Formula() const {
    return _formula != nullptr ? _formula->Evaluate(_set) : 0.0f;
}

float Stat::Value() const {
    if (_formula == nullptr)
        return _value;
    return Clamp(Formula() + _value);
}

void Stat::SetValue(float value) {
    HealthNotes notes;
    _set->Open(notes);
    _set->Store(*this, value, false);
    _set->Settle();
    _set->Close(notes);
    StatSet::Fire(notes);
}

void Stat::SetMin(float value) {
    HealthNotes notes;
    _set->Open(notes);
    _min = StatBound{value, nullptr};
    _set->_boundsDirty = true;
    // Storing the current value again puts it through the new bound.
    _set->Store(*this, Value(), false);
    _set->Settle();
    _set->Close(notes);
    StatSet::Fire(notes);
}

void Stat::SetMax(float value) {
    HealthNotes notes;
    _set->Open(notes);
    _max = StatBound{value, nullptr};
    _set->_boundsDirty = true;
    _set->Store(*this, Value(), false);
    _set->Settle();
    _set->Close(notes);
    StatSet::Fire(notes);
}

}  // namespace platform
