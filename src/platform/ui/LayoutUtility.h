// The sizes a node asks for in layouts, from every enabled ILayoutElement on it: for each
// property the value of the highest-priority element that has one (values below 0 have none),
// the largest on a tie. Preferred is never below min. A node with no opinion asks for 0 (min,
// preferred) and no flexible share.
#pragma once

#include "platform/scene/RectTransform.h"

namespace platform {

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // True when an enabled element on the node asks layout groups to skip it (LayoutElement).
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace platform
