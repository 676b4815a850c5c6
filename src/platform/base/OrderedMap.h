// A map that keeps the order in which keys were first inserted; storing again under a key
// replaces the value in its place. The one insertion-ordered map of the game, for every store
// whose walk order matters (system registry, pools, event tables).
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Inserts or replaces; returns the stored value.
    V& Set(const K& key, V value) {
        auto it = _index.find(key);
        if (it != _index.end()) {
            _items[it->second].second = std::move(value);
            return _items[it->second].second;
        }
        _index.emplace(key, _items.size());
        _items.emplace_back(key, std::move(value));
        return _items.back().second;
    }

    // The value under key, default-constructed and appended when missing.
    V& operator[](const K& key) {
        auto it = _index.find(key);
        if (it != _index.end()) return _items[it->second].second;
        _index.emplace(key, _items.size());
        _items.emplace_back(key, V{});
        return _items.back().second;
    }

    V* Find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_items[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_items[it->second].second;
    }
    bool Contains(const K& key) const { return _index.count(key) != 0; }

    // Removes the key and keeps the order of the rest. Linear in the size.
    bool Erase(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        size_t at = it->second;
        _index.erase(it);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : _index) {
            if (i > at) --i;
        }
        return true;
    }

    void Clear() {
        _items.clear();
        _index.clear();
    }

    size_t Size() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }
    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

private:
    std::vector<value_type> _items;
    std::unordered_map<K, size_t, Hash> _index;
};

}  // namespace platform
