/*
 * Settles one size per property for a node by polling the layout elements on it. The size queries
 * share one selection routine and differ in the getter they pass and in the axis, where 0 is
 * horizontal and any other value is vertical. Both that routine and the skip test read the node's
 * components through one shared buffer.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/ILayoutElement.h"

namespace platform {
namespace {

// Layout asks these many times a frame; reuse one buffer (element getters never re-enter).
const std::vector<Component*>& Parts(const RectTransform& rect) {
    // The next call overwrites this list, so a caller must finish its loop before anything asks
    // for another node's parts.
    static std::vector<Component*> parts;
    parts.clear();
    rect.GetGameObject().GetComponents(parts);
    return parts;
}

template <typename Getter>
float Property(const RectTransform& rect, Getter get, float fallback) {
    float value = fallback;
    int priority = INT_MIN;
    for (Component* c : Parts(rect)) {
        ILayoutElement* e = c->AsLayoutElement();
        if (e == nullptr || !c->IsActiveAndEnabled()) continue;
        float v = get(*e);
        if (v < 0.0f) continue;
        int p = e->LayoutPriority();
        // Two elements at priority 0 asking for 120 and 80 give 120, whatever their order. One at
        // priority 1 asking for 60 then wins with 60, although it is smaller.
        if (p > priority) {
            value = v;
            priority = p;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred =
        axis == 0
            ? Property(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f)
            : Property(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f);
    // The two values may come from different elements: a preferred 60 from one and a min of 100
    // from another give 100.
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0
               ? Property(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
               : Property(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (Component* c : Parts(rect)) {
        ILayoutElement* e = c->AsLayoutElement();
        // One enabled element is enough; priority plays no part here.
        if (e != nullptr && e->IgnoresLayout() && c->IsActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace platform
