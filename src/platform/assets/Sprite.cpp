/*
 * Builds immutable sprites that share ownership of their texture. Load covers a whole texture and
 * goes through the asset cache, while Create fills in the fields as given, without checks or
 * caching.
 */
#include "platform/assets/Sprite.h"

#include "platform/assets/AssetCache.h"

namespace platform {

// A failed load stores nothing in the cache, so a later call tries the texture again.
std::shared_ptr<const Sprite> Sprite::Load(std::string_view path) {
    if (auto cached = AssetCache::Find<Sprite>(path)) return cached;
    auto texture = Texture::Load(path);
    if (!texture) return nullptr;
    float w = static_cast<float>(texture->Width());
    float h = static_cast<float>(texture->Height());
    size_t slash = path.rfind('/');
    // The name is the last path segment: "UI/Skill/10001" gives "10001", and a path without a
    // slash is used whole.
    std::string name(path.substr(slash == std::string_view::npos ? 0 : slash + 1));
    auto sprite = Create(texture, Rect(0, 0, w, h), Vector2(w * 0.5f, h * 0.5f), {}, name);
    AssetCache::Store<Sprite>(path, sprite);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Rect rect,
                                             Vector2 pivotPixels, SpriteBorder border,
                                             std::string name) {
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->_name = std::move(name);
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_pivot = pivotPixels;
    sprite->_border = border;
    return sprite;
}

Vector2 Sprite::NormalizedPivot() const {
    // An axis without extent reports the centre, which avoids a division by zero.
    return {_rect.width > 0 ? _pivot.x / _rect.width : 0.5f,
            _rect.height > 0 ? _pivot.y / _rect.height : 0.5f};
}

}  // namespace platform
