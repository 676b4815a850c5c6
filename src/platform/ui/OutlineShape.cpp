#include "platform/ui/OutlineShape.h"

#include <cmath>

#include "platform/scene/FieldVisitor.h"

namespace platform {

OutlineShape::OutlineShape() { SetRaycastTarget(false); }

void OutlineShape::SetWidth(float width) {
    // Through SetDrawn, so a canvas whose draw list is kept from the last frame redraws it.
    SetDrawn(_width, std::isfinite(width) && width > 0.0f ? width : 0.0f);
}

void OutlineShape::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("width", _width);
}

}  // namespace platform
