/*
 * Lists the renderer's three fields under their data names for any visitor to read or write.
 */
#include "platform/scene/MeshRenderer.h"

#include "platform/scene/FieldVisitor.h"

namespace platform {

void MeshRenderer::VisitFields(FieldVisitor& visitor) {
    visitor.Field("enabled", _enabled);
    visitor.Field("sortingOrder", _sortingOrder);
    visitor.Field("sortingLayerName", _sortingLayerName);
}

}  // namespace platform
