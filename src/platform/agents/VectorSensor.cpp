/*
 * Collects floats in a buffer of fixed size, with _count marking how many belong to the current
 * observation.
 */
#include "platform/agents/VectorSensor.h"

#include <algorithm>

namespace platform {

VectorSensor::VectorSensor(size_t capacity) : _values(capacity, 0.0f) {}

void VectorSensor::AddObservation(float value) {
    if (_count >= _values.size()) {
        ++_dropped;
        return;
    }
    _values[_count++] = value;
}

void VectorSensor::Reset(size_t capacity) {
    if (capacity != _values.size())
        _values.resize(capacity);
    _count = 0;
    _dropped = 0;
}

void VectorSensor::PadWithZeros() {
    // Reset leaves old values in the buffer, so the tail must be overwritten before _count exposes
    // it.
    std::fill(_values.begin() + static_cast<std::ptrdiff_t>(_count), _values.end(), 0.0f);
    _count = _values.size();
}

}  // namespace platform
