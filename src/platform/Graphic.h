// A UI graphic: something drawn on a canvas with a colour, which may catch pointer events.
// Images and texts derive from it.
#pragma once

#include "platform/Behaviour.h"
#include "platform/Color.h"

namespace platform {

class Graphic : public Behaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    // Whether pointer events stop at this graphic.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }

    bool NeedsRectTransform() const override { return true; }

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace platform
