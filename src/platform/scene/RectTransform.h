// The layout rectangle of a UI node: anchors in the parent's rectangle, the anchored position of
// the pivot relative to the anchors, and the size delta.
//
// Geometry, as in the engine:
// - The node's size is (anchorMax - anchorMin) x the parent's size + sizeDelta, per axis.
// - Its rectangle in its own space has its lower-left corner at -pivot x size.
// - Its local position (x, y) is the anchor reference point in the parent's rectangle,
//   parentRect.min + lerp(anchorMin, anchorMax, pivot) x parentSize, plus anchoredPosition.
//   anchoredPosition is what is stored: when the parent's rectangle changes, the node stays
//   anchored and its local position follows. Writing the local position writes the anchored
//   position. A parent without a layout rectangle counts as a rectangle of size zero at its origin.
// - The local z is stored as is; anchoredPosition3D's z is that z.
//
// offsetMin and offsetMax (the lower-left and upper-right corners relative to their anchors) are
// derived from anchoredPosition, sizeDelta and pivot, and setting them changes those:
//   offsetMin = anchoredPosition - sizeDelta * pivot,
//   offsetMax = anchoredPosition + sizeDelta * (1 - pivot).
//
// Everything is computed on demand from the parent chain, so a read is always current; layout
// groups and fitters (LayoutRebuilder.h) write these same fields when they run. A write that
// changes a value marks the node's layout and drawing changed (NodeChanges.h).
#pragma once

#include <array>

#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/scene/Transform.h"

namespace platform {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v) { Write(_anchorMin, v); }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v) { Write(_anchorMax, v); }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { Write(_anchoredPosition, v); }
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) { Write(_sizeDelta, v); }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v) { Write(_pivot, v); }

    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    // The rectangle in the node's own space.
    Rect GetRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;
    // The parent's layout rectangle, or null when the parent has none.
    RectTransform* ParentRect() const;

    // Makes the size along an axis equal size, keeping the anchors (changes sizeDelta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the node to one edge of the parent, inset from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The same geometry against a parent rectangle the caller already knows (traversals that
    // walk down the tree use these instead of walking back up for every node).
    Vector2 SizeIn(Vector2 parentSize) const;
    Vector2 AnchorReferenceIn(const Rect& parentRect) const;

private:
    Rect ParentRectOrEmpty() const;
    // Every write of the rectangle goes through here: a real change marks the node's layout and
    // drawing changed (NodeChanges.h); writing the value it already has costs nothing later.
    template <typename V>
    void Write(V& field, V value) {
        if (field == value) return;
        field = value;
        RectChanged();
    }
    void RectChanged();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _pivot{0.5f, 0.5f};
    float _z = 0.0f;
};

}  // namespace platform
