/*
 * Loads atlases and fonts by name and keeps shared pointers to them in two maps. GetSprite goes
 * through GetAtlas, so asking for one sprite also caches its whole atlas. Only successful loads
 * are stored, so a missing resource is looked up again on each request.
 */
#include "core/AssetsManager.h"

#include "platform/base/Log.h"

namespace {

struct ManagerState {
    AssetsManager::AtlasMap atlases;
    std::unordered_map<std::string, std::shared_ptr<const platform::Font>> fonts;
};

// A function-local static is built on first use, so it is ready even for callers that run during
// static initialisation.
ManagerState& State() {
    static ManagerState state;
    return state;
}

}  // namespace

const AssetsManager::AtlasMap& AssetsManager::AtlasDic() {
    return State().atlases;
}

std::string AssetsManager::GetAtlasLocalPath(const std::string& atlasName) {
    return "Atlas/" + atlasName;
}

std::shared_ptr<const platform::Sprite> AssetsManager::GetSprite(const std::string& atlasName,
                                                                 const std::string& spriteName) {
    auto atlas = GetAtlas(atlasName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

std::shared_ptr<const platform::SpriteAtlas> AssetsManager::GetAtlas(const std::string& atlasName) {
    AtlasMap& atlases = State().atlases;
    if (auto it = atlases.find(atlasName); it != atlases.end()) return it->second;
    auto atlas = platform::SpriteAtlas::Load(GetAtlasLocalPath(atlasName));
    if (!atlas) {
        platform::Log::Error("图集找不到 图集名称：" + atlasName);
        return nullptr;
    }
    atlases.emplace(atlasName, atlas);
    return atlas;
}

std::shared_ptr<const platform::Font> AssetsManager::LoadFont(const std::string& fontName) {
    auto& fonts = State().fonts;
    if (auto it = fonts.find(fontName); it != fonts.end()) return it->second;
    auto font = platform::Font::Load("Font/" + fontName);
    if (font) fonts.emplace(fontName, font);
    return font;
}

void AssetsManager::ResetForTests() {
    // Assigns into the same object, so references from AtlasDic stay valid but see an empty map;
    // assets held elsewhere live on through their shared pointers.
    State() = ManagerState();
}
