// Every UI graphic that is drawn, back to front, with where it is: what the front end draws and
// what hit-testing walks (front to back).
//
// Order: each root canvas, and each nested canvas with overrideSorting, is a batch; batches go
// by sorting order, ties in hierarchy order. Inside a batch, graphics go in depth-first child
// order (a node's graphics, in component order, before its children), so a later sibling is in
// front. Only active nodes and enabled graphics under an enabled canvas are listed.
//
// Each item carries the graphic's world placement and rectangle (in its own space) and its four
// corners on the screen, in pixels with the origin at the lower-left (bottom-left, top-left,
// top-right, bottom-right). An item below an enabled RectMask2D carries the clip rectangle on the
// screen (the intersection of every mask above it): it is drawn and hit only inside it.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/base/Quaternion.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace platform {

class Camera;
class Canvas;
class Graphic;

struct UIDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;     // the nearest canvas above the graphic
    int sortingOrder = 0;         // the batch's
    Camera* camera = nullptr;     // null: world units are screen pixels
    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 worldScale;
    Rect rect;
    std::array<Vector2, 4> screenCorners;
    bool clipped = false;
    Rect clipRect;  // screen pixels, origin lower-left; empty when the masks do not overlap
};

class UIDrawList {
public:
    // The list as it is now. Each root canvas's part is kept and made again only when something
    // in its tree changed (NodeChanges.h: a placement, a rectangle, an activity, the order, a
    // drawn property of a graphic), when the canvas was moved from above, or its camera or the
    // screen changed; a frame in which nothing changed lists nothing. Valid until the next call.
    static const std::vector<UIDrawItem>& Current();
    // Copies Current() into out (its capacity is kept, so a steady frame does not allocate).
    static void Build(std::vector<UIDrawItem>& out);
    // The places in Current(), front to back, of the items that may be under a screen point:
    // subtrees whose items all lie elsewhere on the screen are skipped whole. Every item under
    // the point is among them; the caller still tests each.
    static void ItemsAt(Vector2 screen, std::vector<size_t>& out);
    static void ResetForTests();
    // Where a screen point falls in the item's own space, through its camera; false when the
    // item is seen edge-on or has no size.
    static bool ScreenPointToLocal(const UIDrawItem& item, Vector2 screen, Vector2& local);
};

}  // namespace platform
