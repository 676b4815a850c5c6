/*
 * Reads an atlas description, loads its one texture and cuts a sprite for each valid entry. Faults
 * in the document or its texture end the load with null, while a bad entry costs only that entry.
 * The finished atlas goes into the asset cache under its own path, so later loads skip the parsing
 * and its warnings.
 */
#include "platform/assets/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "platform/assets/AssetCache.h"
#include "platform/assets/Resources.h"
#include "platform/base/JsonValues.h"
#include "platform/base/Log.h"

namespace platform {

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
    if (auto cached = AssetCache::Find<SpriteAtlas>(path)) return cached;
    auto text = Resources::Load(path, ResourceKind::Atlas);
    if (!text) return nullptr;
    std::string where = "atlas '" + std::string(path) + "'";
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    // The order matters: contains guards the subscript, which on a mutable document would insert a
    // null for a missing key.
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        Log::Warning(where + " is not an object with a \"sprites\" array");
        return nullptr;
    }
    std::string texturePath(path);
    if (doc.contains("texture")) {
        if (!doc["texture"].is_string()) {
            Log::Warning(where + ": \"texture\" is not a path");
            return nullptr;
        }
        texturePath = doc["texture"].get<std::string>();
    }
    auto texture = Texture::Load(texturePath);
    if (!texture) {
        Log::Warning(where + ": no texture '" + texturePath + "'");
        return nullptr;
    }
    std::shared_ptr<SpriteAtlas> atlas(new SpriteAtlas());
    atlas->_path = std::string(path);
    atlas->_texture = texture;
    Rect bounds(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    for (const auto& entry : doc["sprites"]) {
        // Evaluated before the name is checked, so it has to test for an object itself; the entry
        // is constant, and subscripting a constant object with a missing key is not allowed.
        auto rect = entry.is_object() && entry.contains("rect") ? JsonValues::ToRect(entry["rect"])
                                                                : std::nullopt;
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !rect) {
            Log::Warning(where + ": a sprite entry needs a \"name\" and a \"rect\"");
            continue;
        }
        std::string name = entry["name"].get<std::string>();
        // Touching the edge is allowed: in a texture 64 wide, x 32 with width 32 ends at 64 and
        // passes, while width 33 is refused.
        if (rect->width <= 0 || rect->height <= 0 || rect->x < 0 || rect->y < 0 ||
            rect->XMax() > bounds.width || rect->YMax() > bounds.height) {
            Log::Warning(where + ": sprite '" + name + "' lies outside its texture");
            continue;
        }
        // Must come before the insertion below, which would replace the earlier sprite and list
        // the name twice.
        if (atlas->_sprites.count(name) != 0) {
            Log::Warning(where + ": sprite '" + name + "' appears twice; the first one is kept");
            continue;
        }
        Vector2 pivot(0.5f, 0.5f);
        // A pivot that cannot be read falls back to the centre without a warning.
        if (entry.contains("pivot")) pivot = JsonValues::ToVector2(entry["pivot"]).value_or(pivot);
        SpriteBorder border;
        if (entry.contains("border")) {
            // The rectangle type serves only as a carrier of four numbers: [4, 6, 4, 8] means left
            // 4, bottom 6, right 4, top 8. If it cannot be read, the border stays zero.
            if (auto b = JsonValues::ToRect(entry["border"])) {
                border = {b->x, b->y, b->width, b->height};
            }
        }
        // Names and sprites are filled together, because the map does not keep file order.
        atlas->_names.push_back(name);
        // The file gives the pivot as a fraction but a sprite stores pixels: [0.5, 0] on a 40 by
        // 60 rectangle becomes (20, 0).
        atlas->_sprites[name] = Sprite::Create(
            texture, *rect, Vector2(pivot.x * rect->width, pivot.y * rect->height), border, name);
    }
    AssetCache::Store<SpriteAtlas>(path, atlas);
    return atlas;
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = _sprites.find(std::string(name));
    return it == _sprites.end() ? nullptr : it->second;
}

}  // namespace platform
