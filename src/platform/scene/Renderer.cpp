#include "platform/Renderer.h"

#include "platform/FieldVisitor.h"

namespace platform {

void Renderer::VisitFields(FieldVisitor& v) {
    v.Field("sortingOrder", _sortingOrder);
    v.Field("color", _color);
}

}  // namespace platform
