// Makes a canvas's graphics hittable by pointer events: a graphic takes hits only when its
// canvas (the nearest one above it, Graphic::GetCanvas) has an enabled raycaster on its node.
// With ignoreReversedGraphics, a graphic turned away from the camera takes no hits; it is off by
// default so a figure mirrored by a 180 degree turn still takes taps.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/NodeChanges.h"

namespace platform {

class GraphicRaycaster : public Behaviour {
public:
    bool IgnoreReversedGraphics() const { return _ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool v) {
        NodeChanges::Write(*this, _ignoreReversedGraphics, v);
    }

    bool NeedsRectTransform() const override { return true; }
    void VisitFields(FieldVisitor& visitor) override;

private:
    bool _ignoreReversedGraphics = false;
};

}  // namespace platform
