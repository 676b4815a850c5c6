// What an agent hands the runtime when it is asked for its observations: a list of floats of a
// fixed capacity (the behaviour's observation size). Values past the capacity are not kept; the
// sensor counts them so the runtime can say so. Nothing allocates after construction.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class VectorSensor {
public:
    explicit VectorSensor(size_t capacity = 0);

    void AddObservation(float value);
    void AddObservation(int32_t value) { AddObservation(static_cast<float>(value)); }
    void AddObservation(bool value) { AddObservation(value ? 1.0f : 0.0f); }

    size_t Capacity() const { return _values.size(); }
    size_t Count() const { return _count; }
    size_t Dropped() const { return _dropped; }
    std::span<const float> Observations() const { return {_values.data(), _count}; }

    // Empties the list; a larger capacity than before allocates once.
    void Reset(size_t capacity);
    // Fills the rest of the capacity with zeros, so the list is exactly Capacity() long.
    void PadWithZeros();

private:
    std::vector<float> _values;
    size_t _count = 0;
    size_t _dropped = 0;
};

}  // namespace platform
