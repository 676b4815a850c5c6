/*
 * Holds assets type-erased in one map keyed by type and path. The type in the key is what makes
 * the header's cast back to T valid, and lets one path hold several types.
 */
#include "platform/assets/AssetCache.h"

#include <map>
#include <string>
#include <utility>

namespace platform {
namespace {

using Key = std::pair<std::type_index, std::string>;

std::map<Key, std::shared_ptr<const void>>& Entries() {
    static std::map<Key, std::shared_ptr<const void>> store;
    return store;
}

}  // namespace

std::shared_ptr<const void> AssetCache::FindRaw(std::type_index type, std::string_view path) {
    auto& store = Entries();
    auto it = store.find(Key(type, std::string(path)));
    return it == store.end() ? nullptr : it->second;
}

void AssetCache::StoreRaw(std::type_index type, std::string_view path,
                          std::shared_ptr<const void> asset) {
    // A null asset is ignored; a second store under the same key replaces the first.
    if (asset) Entries()[Key(type, std::string(path))] = std::move(asset);
}

std::vector<std::string> AssetCache::PathsOfRaw(std::type_index type) {
    std::vector<std::string> paths;
    // The map sorts by type, then path, so the matches come out in path order.
    for (const auto& [key, asset] : Entries()) {
        if (key.first == type) paths.push_back(key.second);
    }
    return paths;
}

void AssetCache::ResetForTests() { Entries().clear(); }

}  // namespace platform
