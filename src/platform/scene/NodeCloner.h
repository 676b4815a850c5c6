// Copies a live node with its subtree (GameObject::Instantiate): names, active flags,
// placements and layout rectangles, every component whose type is registered in
// TypeFactory<Component> with its fields (FieldRecorder.h) and its enabled flag. References
// between objects of the copied subtree point to the copies; others stay. Components of types
// that are not registered are left out with a warning. Like a template instance, the copy is
// built inactive and activated once complete.
#pragma once

namespace platform {

class GameObject;

class NodeCloner {
public:
    static GameObject* Clone(const GameObject& original, GameObject* parent);
};

}  // namespace platform
