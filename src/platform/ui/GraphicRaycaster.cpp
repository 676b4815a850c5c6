#include "platform/GraphicRaycaster.h"

#include "platform/FieldVisitor.h"

namespace platform {

void GraphicRaycaster::VisitFields(FieldVisitor& v) {
    v.Field("ignoreReversedGraphics", _ignoreReversedGraphics);
}

}  // namespace platform
