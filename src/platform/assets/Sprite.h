// A sprite: a rectangle of a texture with a pivot and a nine-slice border, as images show it.
//
// Units are texture pixels; the rectangle's origin is the texture's lower-left corner (y up), the
// pivot is measured from the rectangle's lower-left corner, and the border gives the widths of
// the unstretched edges (left, bottom, right, top). One pixel is one canvas unit at native size.
//
// Sprite::Load(path) makes a sprite of the whole texture at that path, pivot at its centre, no
// border, cached per path. Atlas sprites come from SpriteAtlas.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/Texture.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"

namespace platform {

struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
public:
    // Null when the path has no texture.
    static std::shared_ptr<const Sprite> Load(std::string_view path);
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture, Rect rect,
                                                Vector2 pivotPixels, SpriteBorder border = {},
                                                std::string name = {});

    const std::string& Name() const { return _name; }
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    const Rect& GetRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }
    Vector2 Pivot() const { return _pivot; }
    // The pivot as a fraction of the rectangle (0.5, 0.5 at the centre).
    Vector2 NormalizedPivot() const;
    const SpriteBorder& Border() const { return _border; }

private:
    Sprite() = default;

    std::string _name;
    std::shared_ptr<const Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    SpriteBorder _border;
};

}  // namespace platform
