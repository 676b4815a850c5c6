// A UI graphic: something drawn on a canvas with a colour, which may catch pointer events.
// Images, raw images and texts derive from it.
//
// What the front end draws is the colour multiplied by the tint; the tint is the state look of a
// selectable (a button's colour transition) and stays white otherwise, so code that sets colours
// (greying a subtree) and a button's pressed look do not overwrite each other.
//
// A graphic type's setters mark what they change through SetDrawn / SetSized, so its canvas is
// listed again and its layout redone only when something really changed.
#pragma once

#include <utility>

#include "platform/base/Color.h"
#include "platform/scene/Behaviour.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { SetDrawn(_color, c); }
    // Whether pointer events stop at this graphic.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { SetDrawn(_raycastTarget, v); }
    Color Tint() const { return _tint; }
    void SetTint(Color c) { SetDrawn(_tint, c); }
    Color DrawColor() const;

    // The canvas that draws it: the nearest enabled canvas on its node or above; null outside
    // any canvas.
    Canvas* GetCanvas() const;
    RectTransform& GetRectTransform() const;

    bool NeedsRectTransform() const override { return true; }
    Graphic* AsGraphic() override { return this; }
    void VisitFields(FieldVisitor& visitor) override;

protected:
    // Setters of drawn properties go through these, so the canvas that draws the graphic knows
    // it changed (NodeChanges.h); a property that also changes the size the graphic asks for in
    // layouts (a text, a sprite) uses SetSized. A write of the value already there marks nothing.
    template <typename V>
    void SetDrawn(V& field, V value) {
        if (field == value) return;
        field = std::move(value);
        MarkDrawChanged();
    }
    template <typename V>
    void SetSized(V& field, V value) {
        if (field == value) return;
        field = std::move(value);
        MarkLayoutChanged();
    }
    void MarkDrawChanged() const;
    // Marks the drawing too.
    void MarkLayoutChanged() const;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace platform
