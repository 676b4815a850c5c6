/*
 * Advances a UI figure's skeleton instance unless it is frozen, and shows its template fields to a
 * visitor. A null material is ignored, which keeps GetMaterial from ever giving null.
 */
#include "platform/skeleton/SkeletonGraphic.h"

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Time.h"

namespace platform {

void SkeletonGraphic::SetMaterial(std::shared_ptr<Material> material) {
    if (material != nullptr) _material = std::move(material);
}

void SkeletonGraphic::Update() {
    if (!_freeze) _instance.Update(Time::DeltaTime());
}

void SkeletonGraphic::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    _instance.VisitFields(visitor);
    visitor.Field("freeze", _freeze);
}

}  // namespace platform
