// The record of one pointer that event handlers receive (PointerHandlers.h). There is one
// pointer; the event system reuses this record and handlers should copy what they keep.
//
// Nodes in it read null once destroyed.
#pragma once

#include "platform/base/Vector2.h"
#include "platform/scene/Object.h"
#include "platform/ui/RaycastResult.h"

namespace platform {

class GameObject;

class PointerEventData {
public:
    Vector2 position;       // screen pixels, origin lower-left
    Vector2 delta;          // movement since the previous event of this pointer
    Vector2 pressPosition;  // where the current press began
    bool dragging = false;
    // A release on the pressed node still counts as a click (cleared when a drag begins).
    bool eligibleForClick = false;
    int clickCount = 0;     // presses in quick succession on one node
    double clickTime = 0.0; // unscaled time of the last press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The node that took the press: the nearest handler of pointer down from the hit node up,
    // else the nearest handler of click.
    WeakRef<GameObject> pointerPress;
    // The node hit by the press, whether or not it handles anything.
    WeakRef<GameObject> rawPointerPress;
    // The node that receives the drag: the nearest handler of drag from the hit node up.
    WeakRef<GameObject> pointerDrag;
    // The node the pointer is over (the topmost hit).
    WeakRef<GameObject> pointerEnter;

    GameObject* PressNode() const { return pointerPress.Get(); }
    GameObject* DragNode() const { return pointerDrag.Get(); }
    GameObject* CurrentNode() const { return pointerCurrentRaycast.gameObject.Get(); }
};

}  // namespace platform
