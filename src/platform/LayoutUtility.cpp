/*
 * Answers layout size queries for a rectangle by polling the layout elements on its node and
 * settling their competing answers by priority, then by size. Axis 0 means width and any other
 * value means height. Nothing is cached between calls, so a changed or disabled element shows in
 * the next query.
 */
#include "platform/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/ILayoutElement.h"
#include "platform/LayoutElement.h"

namespace platform {
namespace {

// Only behaviours can be switched off, so a component that is not one counts at all times.
bool Counts(const Component& c) {
    const auto* b = dynamic_cast<const Behaviour*>(&c);
    return b == nullptr || b->IsActiveAndEnabled();
}

// A negative answer means the element has no opinion and is skipped, even at a high priority.
// Answers of 50 and 80 at priority 0 give 80, but a further 30 at priority 1 wins with 30. The
// fallback is returned when no element answers.
template <typename Getter>
float Property(const RectTransform& rect, Getter get, float fallback) {
    float value = fallback;
    int priority = INT_MIN;
    // Layout runs every frame; reuse one buffer (element getters never re-enter this).
    static std::vector<ILayoutElement*> elements;
    elements.clear();
    rect.GetGameObject().GetComponents(elements);
    for (ILayoutElement* e : elements) {
        if (!Counts(*dynamic_cast<Component*>(e))) continue;
        float v = get(*e);
        if (v < 0.0f) continue;
        int p = e->LayoutPriority();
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

// The preferred size is raised to the minimum: preferred 40 with minimum 60 gives 60.
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred =
        axis == 0
            ? Property(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f)
            : Property(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f);
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0
               ? Property(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
               : Property(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

// A disabled layout element cannot take its node out of layout.
bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const LayoutElement* e = rect.GetGameObject().GetComponent<LayoutElement>();
    return e != nullptr && e->IsActiveAndEnabled() && e->IgnoreLayout();
}

}  // namespace platform

