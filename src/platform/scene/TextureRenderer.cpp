/*
 * Gives the quad's rectangle around the node and hands its fields to a visitor.
 */
#include "platform/scene/TextureRenderer.h"

#include "platform/scene/FieldVisitor.h"

namespace platform {

Rect TextureRenderer::LocalRect() const {
    // A size of (4, 2) spans x -2 to 2 and y -1 to 1.
    return {-_size.x * 0.5f, -_size.y * 0.5f, _size.x, _size.y};
}

void TextureRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    v.Field("texture", _texture);
    v.Field("size", _size);
    v.Field("uvOffset", _uvOffset);
    v.Field("uvScale", _uvScale);
}

}  // namespace platform
