// A part of a scene node: its transform, a graphic, a behaviour. Owned by its node, created only
// through GameObject::AddComponent, destroyed with the node.
#pragma once

#include "platform/Object.h"

namespace platform {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    // UI parts need a layout rectangle; adding one to a plain node gives the node one first.
    virtual bool NeedsRectTransform() const { return false; }

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* _gameObject = nullptr;
};

}  // namespace platform
