// The placement of a scene node and its place in the hierarchy.
//
// Placement is local position, local rotation and local scale relative to the parent; world
// values compose along the parent chain (scale as a per-axis product: the tree never shears).
// The hierarchy lives on the node's GameObject; these operations are the usual way to reach it.
//
// A layout rectangle (RectTransform) derives its local x and y from its anchors in the parent's
// rectangle, so local position is virtual: every placement change goes through it. A write that
// changes the placement, the parent or the sibling order marks the node changed (NodeChanges.h).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Component.h"

namespace platform {

class Transform : public Component {
public:
    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    // Turns the node about an axis given in its own space (a 180 degree turn about (0, 1, 0)
    // mirrors a figure).
    void Rotate(Vector3 localAxis, float degrees);

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Hierarchy.
    Transform* Parent() const;
    // With worldPositionStays the node keeps its world placement, else its local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    // A descendant by a relative path of names, "Box/Sure/Text"; the first match at each step.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

protected:
    friend class GameObject;
    void CopyPlacementFrom(const Transform& other);
    // Every placement write that changes a value reports it here (NodeChanges.h).
    void PlacementChanged();

private:
    static std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject& go);

    Vector3 _localPosition = Vector3::Zero();
    Quaternion _localRotation = Quaternion::Identity();
    Vector3 _localScale = Vector3::One();
};

}  // namespace platform
