// Sprite atlases and fonts from the resources built into the game, loaded once by name and kept
// for the whole run ("Atlas/" + atlas name, "Font/" + font name).
//
// - GetAtlas: the cached atlas; a missing one logs "图集找不到 图集名称：" + name at error level on
//   every request (nothing is cached) and gives null.
// - GetSprite: the atlas's sprite of that name; null without a message when the atlas lacks it
//   (or null after the atlas's own message when the atlas is missing).
// - LoadFont: the cached font; a missing one gives null without a message.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/assets/Font.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"

class AssetsManager {
public:
    static constexpr const char* BundleBaseDir = "Assets/Bundles/";

    using AtlasMap = std::unordered_map<std::string, std::shared_ptr<const platform::SpriteAtlas>>;
    // The atlases found so far, by name.
    static const AtlasMap& AtlasDic();

    static std::shared_ptr<const platform::Sprite> GetSprite(const std::string& atlasName,
                                                             const std::string& spriteName);
    static std::shared_ptr<const platform::SpriteAtlas> GetAtlas(const std::string& atlasName);
    static std::shared_ptr<const platform::Font> LoadFont(const std::string& fontName);

    static void ResetForTests();

private:
    static std::string GetAtlasLocalPath(const std::string& atlasName);
};
