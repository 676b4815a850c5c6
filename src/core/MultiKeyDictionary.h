// A dictionary keyed by two keys: a map from K1 to an inner map from K2 to V. It is that outer
// map, so every map operation works on the outer level; reading operator[] of an absent first
// key adds an empty inner map for it, and ContainsKey(key1, key2) never adds anything.
#pragma once

#include <unordered_map>

template <typename K1, typename K2, typename V>
class MultiKeyDictionary : public std::unordered_map<K1, std::unordered_map<K2, V>> {
public:
    using std::unordered_map<K1, std::unordered_map<K2, V>>::unordered_map;

    bool ContainsKey(const K1& key1, const K2& key2) const {
        auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};
