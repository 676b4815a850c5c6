// The generic key-value pair of the line-per-record records (global namespace, unlike the
// configuration tables' own QuarnConfig::KeyValue): KeyValue<int, float> is an equipment
// attribute, written in JSON as {"key": 5, "value": 12.5}; KeyValue<int, int> a width and height.
#pragma once

template <typename TKey, typename TValue>
struct KeyValue {
    TKey key{};
    TValue value{};

    KeyValue() = default;
    KeyValue(TKey k, TValue v) : key(k), value(v) {}

    bool operator==(const KeyValue&) const = default;
};
