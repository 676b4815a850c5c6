// A map that keeps the order in which keys were first inserted; storing again under a key
// replaces the value in its place. The one insertion-ordered map of the game, for every store
// whose walk order matters (system registry, pools, event tables, the player-data store).
//
// What a removal does to the order is the map's option:
// - CloseGap (the default): the later keys move up, and a new key always goes last.
// - ReuseFreed: the removed key's position stays free, and the next new key takes it; with
//   several free positions the most recently freed is taken first. Clear frees nothing: it
//   starts the map over.
#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

enum class OrderedMapErase { CloseGap, ReuseFreed };

template <typename K, typename V, typename Hash = std::hash<K>,
          OrderedMapErase Mode = OrderedMapErase::CloseGap>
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
        return Insert(key, std::move(value));
    }

    // The value under key, default-constructed and appended when missing.
    V& operator[](const K& key) {
        auto it = _index.find(key);
        if (it != _index.end()) return _items[it->second].second;
        return Insert(key, V{});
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
        if constexpr (Mode == OrderedMapErase::ReuseFreed) {
            _freeSlots.push_back(_slots[at]);
            _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(at));
        }
        for (auto& [k, i] : _index) {
            if (i > at) --i;
        }
        return true;
    }

    void Clear() {
        _items.clear();
        _index.clear();
        _slots.clear();
        _freeSlots.clear();
        _nextSlot = 0;
    }

    size_t Size() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }
    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

private:
    V& Insert(const K& key, V value) {
        size_t at = _items.size();
        if constexpr (Mode == OrderedMapErase::ReuseFreed) {
            size_t slot = _nextSlot;
            if (_freeSlots.empty()) {
                ++_nextSlot;
            } else {
                slot = _freeSlots.back();
                _freeSlots.pop_back();
                // The live keys stay sorted by slot, so the free slot's place is found by search.
                at = static_cast<size_t>(std::lower_bound(_slots.begin(), _slots.end(), slot) -
                                         _slots.begin());
                for (auto& [k, i] : _index) {
                    if (i >= at) ++i;
                }
            }
            _slots.insert(_slots.begin() + static_cast<std::ptrdiff_t>(at), slot);
        }
        _index.emplace(key, at);
        auto placed = _items.emplace(_items.begin() + static_cast<std::ptrdiff_t>(at), key,
                                     std::move(value));
        return placed->second;
    }

    std::vector<value_type> _items;
    std::unordered_map<K, size_t, Hash> _index;
    // ReuseFreed only: the slot of each item (ascending, parallel to _items), the freed slots
    // with the most recent last, and the slot a new key takes when none is free.
    std::vector<size_t> _slots;
    std::vector<size_t> _freeSlots;
    size_t _nextSlot = 0;
};

}  // namespace platform
