// Pick up and release of a piece with the pointer (the mouse or the first finger in the window,
// EventSystem injection headless). Put it on the piece's node, above a graphic that catches
// pointer events.
//
// - Pointer-down on the piece (the topmost hit, routed as EventSystem.h says), while the
//   behaviour is enabled and its node active, selects it: OnSelected. One piece is selected at a
//   time; selecting another deselects the first (OnDeselected).
// - While selected, every move of the pointer that drags (past the event system's threshold)
//   puts the node's world position at the pointer's, plus the offset between the two at the
//   press, in the node's canvas (through its event camera).
// - Pointer-up deselects it: OnDeselected.
// A piece that is disabled, deactivated or destroyed while selected stops being selected
// without OnDeselected.
#pragma once

#include "platform/base/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class TouchSelectable : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IDragHandler {
public:
    bool IsSelected() const;
    // The selected piece, or null.
    static TouchSelectable* Current();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    virtual void OnSelected(const PointerEventData& data) { (void)data; }
    virtual void OnDeselected(const PointerEventData& data) { (void)data; }

    void OnDisable() override;

private:
    bool PointerToWorld(Vector2 screen, Vector3& world) const;

    Vector3 _grabOffset;
};

}  // namespace platform
