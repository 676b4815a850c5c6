/*
 * Stores local placement and derives world placement by recursing up the parent chain on each
 * call; nothing is cached, so deep nodes cost more. World setters convert into the parent's space
 * and then use the local setters, which report real changes through PlacementChanged. Hierarchy
 * calls work on the lists that own the nodes: a parent's children, or the scene's roots for a node
 * without a parent.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/NodeChanges.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

// A zero scale flattens an axis and cannot be undone; 0 keeps infinity and NaN out of the
// placement.
float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

}  // namespace

std::vector<std::unique_ptr<GameObject>>* Transform::SiblingList(GameObject& go) {
    if (go.Parent() == nullptr) return &Scene::RootList();
    return &go.Parent()->_children;
}

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

// Only the node's active state decides here.
bool Component::IsActiveAndEnabled() const { return _gameObject->ActiveInHierarchy(); }

void Transform::PlacementChanged() { NodeChanges::DrawChanged(GetGameObject()); }

void Transform::SetLocalPosition(Vector3 p) {
    // Writing the same value again reports nothing, so repeated writes do not mark the node as
    // changed.
    if (_localPosition == p) return;
    _localPosition = p;
    PlacementChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    if (_localRotation == q) return;
    _localRotation = q;
    PlacementChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    if (_localScale == s) return;
    _localScale = s;
    PlacementChanged();
}

Vector3 Transform::Position() const {
    Transform* p = Parent();
    Vector3 local = LocalPosition();
    return p ? p->TransformPoint(local) : local;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = Parent();
    // Goes through the virtual setter, so a subclass that derives its position from other data
    // sees world writes too.
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::Rotate(Vector3 localAxis, float degrees) {
    // The new turn is multiplied on the right, which makes the axis the node's own; on the left it
    // would be the parent's.
    SetLocalRotation(_localRotation * Quaternion::AngleAxis(degrees, localAxis));
}

Quaternion Transform::Rotation() const {
    Transform* p = Parent();
    return p ? p->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = Parent();
    SetLocalRotation(p ? p->Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const {
    Transform* p = Parent();
    return p ? Vector3::Scale(p->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 s = LossyScale();
    Vector3 inv{SafeInverse(s.x), SafeInverse(s.y), SafeInverse(s.z)};
    // Undoes TransformPoint in reverse order: move, turn, then scale. With the node at x 10, scale
    // 2 and no rotation, world x 16 gives (16 - 10) / 2 = 3.
    return Vector3::Scale(inv, Rotation().Inverse() * (world - Position()));
}

Transform* Transform::Parent() const {
    GameObject* p = GetGameObject().Parent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* newParent = parent ? &parent->GetGameObject() : nullptr;
    if (newParent == GetGameObject().Parent()) return;
    // World values must be read before Reparent, because they are composed from whichever parent
    // the node has at that moment.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    GetGameObject().Reparent(newParent, -1);
    if (!worldPositionStays) return;
    // Reparent refuses cycles; the node then stays where it was and nothing changes.
    if (GetGameObject().Parent() != newParent) return;
    SetPosition(position);
    SetRotation(rotation);
    Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
    SetLocalScale({scale.x * SafeInverse(ps.x), scale.y * SafeInverse(ps.y),
                   scale.z * SafeInverse(ps.z)});
}

int Transform::ChildCount() const { return GetGameObject().ChildCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* c = GetGameObject().GetChild(index);
    return c ? &c->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const GameObject* node = &GetGameObject();
    size_t start = 0;
    // The <= lets a trailing slash count as one more step: "Box/" then looks for a child of Box
    // with an empty name. For "Box", start becomes 4, past the size of 3, and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view name = path.substr(start, end - start);
        const GameObject* next = nullptr;
        for (const auto& child : node->Children()) {
            if (child->Name() == name) {
                next = child.get();
                // The first match is final: if it lacks the rest of the path, a later sibling of
                // the same name is not tried.
                break;
            }
        }
        if (next == nullptr) return nullptr;
        node = next;
        start = end + 1;
    }
    return &node->GetTransform();
}

int Transform::GetSiblingIndex() const {
    GameObject& go = GetGameObject();
    auto* list = SiblingList(go);
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == &go) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& go = GetGameObject();
    auto* list = SiblingList(go);
    int from = GetSiblingIndex();
    int last = static_cast<int>(list->size()) - 1;
    int to = std::clamp(index, 0, last);
    if (from == to) return;
    // Ownership is taken out first, so the erase removes an empty slot and does not destroy the
    // node.
    auto owned = std::move((*list)[static_cast<size_t>(from)]);
    list->erase(list->begin() + from);
    // The index counts after the removal, so it is the node's final place: moving A from 0 to 2 in
    // A B C D gives B C A D.
    list->insert(list->begin() + to, std::move(owned));
    if (GameObject* parent = go.Parent()) NodeChanges::Changed(*parent);
    NodeChanges::Changed(go);
    NodeChanges::HierarchyChanged();
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList(GetGameObject())->size()) - 1);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at the node itself, so a node counts as its own child; a null ancestor gives
    // false.
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::CopyPlacementFrom(const Transform& other) {
    // Reads the position through the virtual getter, so a derived position is copied as its
    // current value.
    SetLocalPosition(other.LocalPosition());
    SetLocalRotation(other._localRotation);
    SetLocalScale(other._localScale);
}

}  // namespace platform
