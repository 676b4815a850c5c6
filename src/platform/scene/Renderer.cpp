/*
 * Lists the draw order and colour as fields for a visitor.
 */
#include "platform/scene/Renderer.h"

#include "platform/scene/FieldVisitor.h"

namespace platform {

void Renderer::VisitFields(FieldVisitor& v) {
    v.Field("sortingOrder", _sortingOrder);
    v.Field("color", _color);
}

}  // namespace platform
