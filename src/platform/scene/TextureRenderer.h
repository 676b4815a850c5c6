// A textured quad in the world: a rectangle of `size` world units (times the node's scale)
// centred on the node, showing its texture repeated: the texture coordinates run from uvOffset
// to uvOffset + uvScale across the quad and wrap at every whole number, so a scrolling layer
// moves its offset and never needs to reset it. Without a texture the quad is drawn in its
// colour alone.
#pragma once

#include <memory>

#include "platform/assets/Texture.h"
#include "platform/base/Vector2.h"
#include "platform/scene/Renderer.h"

namespace platform {

class TextureRenderer : public Renderer {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    Vector2 UvOffset() const { return _uvOffset; }
    void SetUvOffset(Vector2 offset) { _uvOffset = offset; }
    Vector2 UvScale() const { return _uvScale; }
    void SetUvScale(Vector2 scale) { _uvScale = scale; }
    // The shown part of the texture in texture coordinates (before wrapping).
    Rect UvRect() const { return {_uvOffset.x, _uvOffset.y, _uvScale.x, _uvScale.y}; }

    Rect LocalRect() const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    std::shared_ptr<const Texture> _texture;
    Vector2 _size{1.0f, 1.0f};
    Vector2 _uvOffset{0.0f, 0.0f};
    Vector2 _uvScale{1.0f, 1.0f};
};

}  // namespace platform
