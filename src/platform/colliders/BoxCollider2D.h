// A 2D box collider on a scene node. The box lies in the node's own space: centred on the
// centre of the node's layout rectangle moved by offset, of the given size, or of the
// rectangle's size while size is zero (a plain node without a rectangle then has no box).
// In the world it counts as the axis-aligned bounds of that box's four corners in x and y, so it
// follows the node's position and scale.
//
// It takes part in the overlap pass (Physics2D.h) while it is enabled and its node is active in
// the hierarchy. A pair is tracked while the boxes overlap and at least one of the two is a
// trigger.
#pragma once

#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/scene/Behaviour.h"

namespace platform {

class BoxCollider2D : public Behaviour {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

    // The box in the node's own space.
    Rect LocalBox() const;
    // The world bounds in x and y (see above).
    Rect WorldBounds() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 _size{0.0f, 0.0f};
    Vector2 _offset{0.0f, 0.0f};
    bool _isTrigger = false;
};

}  // namespace platform
