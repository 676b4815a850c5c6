// A UI graphic: something drawn on a canvas with a colour, which may catch pointer events.
// Images, raw images and texts derive from it.
//
// What the front end draws is the colour multiplied by the tint; the tint is the state look of a
// selectable (a button's colour transition) and stays white otherwise, so code that sets colours
// (greying a subtree) and a button's pressed look do not overwrite each other.
#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Behaviour.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    // Whether pointer events stop at this graphic.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }
    Color Tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }
    Color DrawColor() const;

    // The canvas that draws it: the nearest enabled canvas on its node or above; null outside
    // any canvas.
    Canvas* GetCanvas() const;
    RectTransform& GetRectTransform() const;

    bool NeedsRectTransform() const override { return true; }
    Graphic* AsGraphic() override { return this; }
    void VisitFields(FieldVisitor& visitor) override;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace platform
