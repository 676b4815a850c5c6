/*
 * Works out a sprite's local rectangle from its size and pivot, and hands its fields to a visitor
 * after the base class's.
 */
#include "platform/scene/SpriteRenderer.h"

#include "platform/scene/FieldVisitor.h"

namespace platform {

Rect SpriteRenderer::LocalRect() const {
    if (!_sprite)
        return {};
    Vector2 size = _sprite->Size();
    Vector2 pivot = _sprite->Pivot();
    // A mirrored sprite turns about its pivot.
    float x = _flipX ? pivot.x - size.x : -pivot.x;
    // With height 40 and pivot 10, y runs from -10 to 30, and flipped from -30 to 10.
    float y = _flipY ? pivot.y - size.y : -pivot.y;
    return {x, y, size.x, size.y};
}

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    v.Field("sprite", _sprite);
    v.Field("flipX", _flipX);
    v.Field("flipY", _flipY);
}

}  // namespace platform
