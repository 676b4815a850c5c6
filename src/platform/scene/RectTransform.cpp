/*
 * Computes a UI node's size, local position and corners from its anchors, pivot, anchored position
 * and size delta. Nothing derived is cached: a read asks the parent for its rectangle, which may
 * in turn ask its own parent. The setters translate their request into the stored fields and pass
 * through Write, so RectChanged fires only for real changes.
 */
#include "platform/scene/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/NodeChanges.h"

namespace platform {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void RectTransform::RectChanged() { NodeChanges::Changed(GetGameObject()); }

Vector3 RectTransform::AnchoredPosition3D() const {
    return {_anchoredPosition.x, _anchoredPosition.y, _z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    // The two writes are compared separately, so a change in both the plane and z notifies twice.
    Write(_anchoredPosition, v.XY());
    Write(_z, v.z);
}

Vector2 RectTransform::OffsetMin() const {
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // The offset is taken once, before the writes, because the first write already shifts
    // OffsetMin. With pivot 0.5, size 100 and position 0, moving the corner from -50 to -30 gives
    // offset 20, size 80 and position 10, so the upper corner stays at 50.
    Vector2 offset = v - OffsetMin();
    Write(_sizeDelta, _sizeDelta - offset);
    Write(_anchoredPosition, _anchoredPosition + Vector2::Scale(offset, Vector2::One() - _pivot));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    Write(_sizeDelta, _sizeDelta + offset);
    // Growing by the offset pushes the lower corner down by offset times pivot; this shift cancels
    // that and keeps it in place.
    Write(_anchoredPosition, _anchoredPosition + Vector2::Scale(offset, _pivot));
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* p = GetGameObject().Parent();
    return p ? p->GetRectTransform() : nullptr;
}

Rect RectTransform::ParentRectOrEmpty() const {
    RectTransform* p = ParentRect();
    return p ? p->GetRect() : Rect();
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    return Vector2::Scale(_anchorMax - _anchorMin, parentSize) + _sizeDelta;
}

Vector2 RectTransform::AnchorReferenceIn(const Rect& parentRect) const {
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5 in a parent
    // from -100 to 100 give 0.
    return {parentRect.x + Lerp(_anchorMin.x, _anchorMax.x, _pivot.x) * parentRect.width,
            parentRect.y + Lerp(_anchorMin.y, _anchorMax.y, _pivot.y) * parentRect.height};
}

Rect RectTransform::GetRect() const {
    // Only stretched axes depend on the parent; skip the walk up when nothing is stretched.
    Vector2 parentSize;
    if (_anchorMin != _anchorMax) {
        if (RectTransform* p = ParentRect()) parentSize = p->GetRect().Size();
    }
    Vector2 size = SizeIn(parentSize);
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector3 RectTransform::LocalPosition() const {
    Vector2 p = AnchorReferenceIn(ParentRectOrEmpty()) + _anchoredPosition;
    return {p.x, p.y, _z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Write(_anchoredPosition, p.XY() - AnchorReferenceIn(ParentRectOrEmpty()));
    Write(_z, p.z);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    Rect r = GetRect();
    return {TransformPoint({r.x, r.y, 0.0f}), TransformPoint({r.x, r.YMax(), 0.0f}),
            TransformPoint({r.XMax(), r.YMax(), 0.0f}), TransformPoint({r.XMax(), r.y, 0.0f})};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize;
    if (RectTransform* p = ParentRect()) parentSize = p->GetRect().Size();
    float stretch = i == 0 ? (_anchorMax.x - _anchorMin.x) * parentSize.x
                           : (_anchorMax.y - _anchorMin.y) * parentSize.y;
    Vector2 sizeDelta = _sizeDelta;
    if (i == 0) {
        // In a parent 400 wide with anchors 0.25 and 0.75 the stretch is 200, so a size of 150
        // stores -50.
        sizeDelta.x = size - stretch;
    } else {
        sizeDelta.y = size - stretch;
    }
    Write(_sizeDelta, sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    float pivot = vertical ? _pivot.y : _pivot.x;
    // The position is that of the pivot, not of the edge. Inset 10, size 100 and pivot 0.5 give 60
    // from the left or bottom, and -60 from the right or top.
    float position = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    // Working on whole copies leaves the other axis with its present values.
    Vector2 anchorMin = _anchorMin, anchorMax = _anchorMax;
    Vector2 sizeDelta = _sizeDelta, anchoredPosition = _anchoredPosition;
    if (vertical) {
        anchorMin.y = anchorMax.y = anchor;
        sizeDelta.y = size;
        anchoredPosition.y = position;
    } else {
        anchorMin.x = anchorMax.x = anchor;
        sizeDelta.x = size;
        anchoredPosition.x = position;
    }
    Write(_anchorMin, anchorMin);
    Write(_anchorMax, anchorMax);
    Write(_sizeDelta, sizeDelta);
    Write(_anchoredPosition, anchoredPosition);
}

}  // namespace platform
