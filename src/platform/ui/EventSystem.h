// Pointer input for the UI: hit-testing and the routing of pointer events to handlers
// (PointerHandlers.h). The front end and tests inject what the pointer does; events are
// dispatched at once, inside the call, on the main thread (the front end calls these between
// frames, so handlers see the game time of the last frame).
//
// Hit-testing: the graphics under the point, front to back in drawing order (UIDrawList.h), that
// catch pointer events (raycastTarget), whose canvas has an enabled GraphicRaycaster and whose
// masks (RectMask2D.h) leave the point visible; the first is the hit node.
//
// Routing, from the hit node up through its ancestors:
// - Down goes to the nearest node that handles it; that node (or, without one, the nearest
//   click handler) takes the press (PointerEventData::pointerPress).
// - Up goes to the node that took the press, also when the pointer left it.
// - Click goes to the node that took the press when the release hits the same node's nearest
//   click handler and the press never became a drag. A press that became a drag gives no
//   click, whether the drag went to the pressed node or to an ancestor: a drag over a
//   carousel's page never taps the page.
// - Drag: the nearest drag handler above the pressed point receives the drag. It begins once the
//   pointer is DragThreshold pixels (10) from where the press began: begin drag, then drag on
//   every move with its delta, then at release end drag, after drop went to the nearest drop
//   handler above the release point. When the drag goes to another node than the one that took
//   the press, that node gets its up as the drag begins and is no longer pressed.
// - Enter and exit follow the topmost hit as the pointer moves (pressed or not): every node from
//   the old hit up to the first common ancestor gets exit, every node from the new hit up to it
//   gets enter.
// - Select: a press selects nothing by itself; selectables select themselves when pressed, and a
//   press on anything else deselects what was selected. Typed text and editing keys go to the
//   selected node (a focused input field).
// Within one node, every active, enabled component that implements the interface receives the
// event, in component order. A handler that throws is logged; the others still run.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/scene/KeyCode.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace platform {

class GameObject;

class EventSystem {
public:
    static void InjectPress(Vector2 screenPosition);
    static void InjectMove(Vector2 screenPosition);
    // Moves to the position first when it differs.
    static void InjectRelease(Vector2 screenPosition);
    // The pointer left the screen (hover ends).
    static void InjectLeave();
    static void InjectText(std::string_view utf8);
    static void InjectKey(KeyCode key);

    static bool IsPointerPressed();
    static const PointerEventData& Pointer();
    static GameObject* CurrentSelected();
    static void SetSelected(GameObject* node);
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    static void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results);
    // The same hits found by testing every graphic of the drawing list, with no subtree
    // skipped: the reference RaycastAll must agree with.
    static void RaycastEveryTarget(Vector2 screenPosition, std::vector<RaycastResult>& results);
    // The topmost hit node, or null.
    static GameObject* Raycast(Vector2 screenPosition);

    static void ResetForTests();
};

}  // namespace platform
