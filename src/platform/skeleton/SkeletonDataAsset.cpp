/*
 * Loads a skeleton with its atlases and keeps the result under its path. Load tries the cache
 * first, then parses the file, loads the atlases it names and hands document and atlases to
 * SkeletonJson. A failure returns null before anything is stored, so a later call tries again from
 * the start.
 */
#include "platform/skeleton/SkeletonDataAsset.h"

#include <nlohmann/json.hpp>

#include "platform/assets/AssetCache.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/skeleton/SkeletonJson.h"

namespace platform {

std::shared_ptr<const SkeletonDataAsset> SkeletonDataAsset::Load(std::string_view path) {
    if (auto cached = AssetCache::Find<SkeletonDataAsset>(path)) return cached;
    std::string where = "skeleton '" + std::string(path) + "'";
    auto text = Resources::Load(path, ResourceKind::Skeleton);
    if (!text) {
        Log::Warning(where + " not found");
        return nullptr;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning(where + " is not a JSON object");
        return nullptr;
    }
    // The atlas path defaults to the skeleton's own: "A/B" without "atlases" loads atlas "A/B",
    // while a list such as ["C", "D"] replaces it.
    std::vector<std::string> atlasPaths{std::string(path)};
    if (auto it = doc.find("atlases"); it != doc.end()) {
        atlasPaths.clear();
        if (!it->is_array()) {
            Log::Warning(where + ": \"atlases\" is not a list of paths");
            return nullptr;
        }
        for (const auto& p : *it) {
            if (!p.is_string()) {
                Log::Warning(where + ": \"atlases\" is not a list of paths");
                return nullptr;
            }
            atlasPaths.push_back(p.get<std::string>());
        }
    }
    // The constructor is private, so make_shared could not call it.
    std::shared_ptr<SkeletonDataAsset> asset(new SkeletonDataAsset());
    asset->_path = std::string(path);
    std::vector<std::shared_ptr<const SpriteAtlas>> atlases;
    for (const std::string& atlasPath : atlasPaths) {
        auto atlas = SpriteAtlas::Load(atlasPath);
        if (atlas == nullptr) {
            Log::Warning(where + ": its atlas '" + atlasPath + "' does not load");
            return nullptr;
        }
        auto material = std::make_shared<Material>(atlasPath);
        material->SetMainTexture(atlas->GetTexture());
        asset->_atlases.push_back({atlas, material});
        atlases.push_back(std::move(atlas));
    }
    asset->_data = SkeletonJson::Read(doc, std::string(path), atlases);
    if (asset->_data == nullptr) return nullptr;
    AssetCache::Store<SkeletonDataAsset>(path, asset);
    return asset;
}

}  // namespace platform
