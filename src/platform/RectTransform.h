// The layout rectangle of a UI node: anchors in the parent's rectangle, the anchored position of
// the pivot relative to the anchors, and the size delta.
//
// offsetMin and offsetMax (the lower-left and upper-right corners relative to their anchors) are
// derived from anchoredPosition, sizeDelta and pivot, and setting them changes those, as in the
// engine: offsetMin = anchoredPosition - sizeDelta * pivot,
//            offsetMax = anchoredPosition + sizeDelta * (1 - pivot).
// anchoredPosition3D's z is the node's local z.
#pragma once

#include "platform/Transform.h"
#include "platform/Vector2.h"

namespace platform {

class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v) { _pivot = v; }

    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _pivot{0.5f, 0.5f};
};

}  // namespace platform
