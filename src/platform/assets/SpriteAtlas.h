// A sprite atlas: one texture and a table of named sprites cut from it.
//
// "Atlas/Armor" loads assets/Atlas/Armor.atlas.json:
//   { "texture": "Atlas/Armor",          optional; the texture's resource path, default the
//                                         atlas's own path (assets/Atlas/Armor.png)
//     "sprites": [ { "name": "1001_body",
//                    "rect": [x, y, width, height],   pixels, origin the texture's lower-left
//                    "pivot": [0.5, 0.5],             optional, a fraction of the rectangle
//                    "border": [left, bottom, right, top] } ] }   optional, pixels
// Entries that are malformed, outside the texture or repeat a name are logged and skipped.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/Sprite.h"

namespace platform {

class SpriteAtlas {
public:
    // Null when the path has no atlas file or its texture is missing.
    static std::shared_ptr<const SpriteAtlas> Load(std::string_view path);

    const std::string& Path() const { return _path; }
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    // Null when the atlas has no sprite of that name.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    // Sprite names in file order.
    const std::vector<std::string>& Names() const { return _names; }

private:
    SpriteAtlas() = default;

    std::string _path;
    std::shared_ptr<const Texture> _texture;
    std::vector<std::string> _names;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> _sprites;
};

}  // namespace platform
