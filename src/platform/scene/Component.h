// A part of a scene node: its transform, a graphic, a behaviour. Owned by its node, created only
// through GameObject::AddComponent, destroyed with the node.
//
// A component that node templates can carry, or that a cloned node copies, lists its data fields
// in VisitFields (FieldVisitor.h) and is registered in TypeFactory<Component> by its type name.
#pragma once

#include "platform/scene/ComponentTypes.h"
#include "platform/scene/Object.h"

namespace platform {

class FieldVisitor;
class GameObject;
class Graphic;
class ILayoutController;
class ILayoutElement;
class Renderer;
class Transform;

class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    // UI parts need a layout rectangle; adding one to a plain node gives the node one first.
    virtual bool NeedsRectTransform() const { return false; }
    // Whether it takes part in what its node does: its node is active in the hierarchy (and, for
    // a behaviour, it is enabled).
    virtual bool IsActiveAndEnabled() const;

    // The UI roles a component plays, for the walks that run every frame (drawing, layout) and
    // must not pay for a type check per component: null unless it plays that role.
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual ILayoutElement* AsLayoutElement() { return nullptr; }
    virtual ILayoutController* AsLayoutController() { return nullptr; }
    virtual Renderer* AsRenderer() { return nullptr; }

    // The component's data fields, for templates and clones; none by default.
    virtual void VisitFields(FieldVisitor& visitor) { (void)visitor; }
    // Runs after a template or a clone wrote the fields, before any hook of the node.
    virtual void OnFieldsChanged() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class NodeChanges;
    friend class Scene;
    GameObject* _gameObject = nullptr;
    ComponentTypes::Id _typeId = 0;  // its own class's, set when it joins its node
};

}  // namespace platform
