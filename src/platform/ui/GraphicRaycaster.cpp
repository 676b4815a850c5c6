/*
 * Hands the raycaster's single setting to a field visitor by name.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/scene/FieldVisitor.h"

namespace platform {

void GraphicRaycaster::VisitFields(FieldVisitor& v) {
    v.Field("ignoreReversedGraphics", _ignoreReversedGraphics);
}

}  // namespace platform
