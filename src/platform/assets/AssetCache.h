// The process-wide cache of loaded assets (textures, sprites, atlases, fonts): one object per
// resource path and type, kept for the whole run. Failed loads are not cached.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform {

class AssetCache {
public:
    template <typename T>
    static std::shared_ptr<const T> Find(std::string_view path) {
        return std::static_pointer_cast<const T>(FindRaw(typeid(T), path));
    }

    template <typename T>
    static void Store(std::string_view path, std::shared_ptr<const T> asset) {
        StoreRaw(typeid(T), path, std::move(asset));
    }

    // The paths of every cached asset of the type, in path order (the content check decodes
    // every texture the templates named).
    template <typename T>
    static std::vector<std::string> PathsOf() {
        return PathsOfRaw(typeid(T));
    }

    static void ResetForTests();

private:
    static std::vector<std::string> PathsOfRaw(std::type_index type);
    static std::shared_ptr<const void> FindRaw(std::type_index type, std::string_view path);
    static void StoreRaw(std::type_index type, std::string_view path,
                         std::shared_ptr<const void> asset);
};

}  // namespace platform
