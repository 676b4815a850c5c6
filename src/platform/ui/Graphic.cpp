/*
 * Holds what drawable UI components share: a tinted color, change reports to NodeChanges, and
 * canvas and rectangle lookups made through the owning node on each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeChanges.h"
#include "platform/ui/Canvas.h"

namespace platform {

Color Graphic::DrawColor() const {
    // Channels multiply, alpha included: 0.5 under a tint of 0.5 draws at 0.25.
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a};
}

void Graphic::MarkDrawChanged() const { NodeChanges::DrawChanged(*this); }

void Graphic::MarkLayoutChanged() const { NodeChanges::Changed(*this); }

Canvas* Graphic::GetCanvas() const { return Canvas::Of(GetGameObject()); }

RectTransform& Graphic::GetRectTransform() const { return *GetGameObject().GetRectTransform(); }

void Graphic::VisitFields(FieldVisitor& v) {
    // The tint is not visited, so visitors see only the base color.
    v.Field("color", _color);
    v.Field("raycastTarget", _raycastTarget);
}

}  // namespace platform
