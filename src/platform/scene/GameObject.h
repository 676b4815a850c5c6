// A scene node: a name, an active flag, a transform, further components and child nodes.
//
// Ownership: a node owns its components and its children; a node without a parent is a root of
// the scene, owned by Scene. Destroy() takes effect at the end of the frame, DestroyImmediate()
// at once; either way the node's WeakRefs then read null.
//
// Activity: a node is active in the hierarchy when it and every ancestor are active. Behaviours
// on it get their hooks only while it is (see Behaviour.h for the order).
//
// A node's first component is always its transform; a UI node's transform is a RectTransform.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

namespace platform {

class GameObject : public Object {
public:
    ~GameObject() override;

    // A new active node under parent (or a new scene root), with a plain transform.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // The same with a layout rectangle.
    static GameObject* CreateUI(std::string name, GameObject* parent = nullptr);
    // A copy of a live node and its subtree under parent (or a new scene root); see
    // NodeCloner.h for what is copied.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    static void Destroy(GameObject* node);
    static void DestroyImmediate(GameObject* node);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    // True from Destroy() until the node is gone.
    bool IsDestroying() const { return _destroying || _destroyQueued; }

    Transform& GetTransform() const { return *static_cast<Transform*>(_components[0].get()); }
    // The layout rectangle, or null on a node that has none.
    RectTransform* GetRectTransform() const { return _rect; }
    GameObject* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;
    GameObject* Find(std::string_view path) const;

    template <typename T>
    T* AddComponent() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // By a type registered in TypeFactory<Component>; null when it is not registered.
    Component* AddComponent(std::type_index type);
    // Destroys a component of this node at once. Only plain components (no lifecycle hooks, no UI
    // role that the frame's walks know of) can be taken away alone: false, and nothing changes,
    // for the transform, a behaviour, a graphic or layout part, or a component of another node.
    bool DestroyComponent(Component* component);

    // The first component, in component order, that is a T (its class or a class derived from
    // it); by class numbers (ComponentTypes.h), not by casting every component.
    template <typename T>
    T* GetComponent() const {
        const ComponentTypes::Id wanted = ComponentTypes::IdOf<T>();
        for (const auto& c : _components) {
            if (Is<T>(*c, wanted)) return CastTo<T>(c.get());
        }
        return nullptr;
    }
    Component* GetComponent(std::type_index type) const;

    // The engine's "get or add", the game's CheckComp.
    template <typename T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        if constexpr (std::is_base_of_v<RectTransform, T>) {
            EnsureRectTransform();
            return GetComponent<T>();
        } else {
            return AddComponent<T>();
        }
    }

    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        const ComponentTypes::Id wanted = ComponentTypes::IdOf<T>();
        for (const auto& c : _components) {
            if (Is<T>(*c, wanted)) out.push_back(CastTo<T>(c.get()));
        }
    }

    // This node and its descendants, depth first in child order; inactive nodes are skipped
    // (with their subtrees) unless includeInactive.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (const auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* n = this; n != nullptr; n = n->_parent) {
            if (T* t = n->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    // Turns a plain transform into a layout rectangle, keeping its placement.
    RectTransform& EnsureRectTransform();

    // Scene-root bookkeeping is Scene's; the hierarchy is Transform's.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }

private:
    friend class Transform;
    friend class Scene;
    friend class NodeChanges;

    GameObject(std::string name, bool ui);
    static GameObject* Make(std::string name, GameObject* parent, bool ui);
    void Attach(std::unique_ptr<Component> component);
    void Reparent(GameObject* parent, int siblingIndex);
    void UpdateActiveInHierarchy(bool parentActive);
    void MarkActiveInHierarchy(bool now, std::vector<WeakRef<GameObject>>& changed);
    void RunActivityHooks(bool now);
    std::unique_ptr<GameObject> Detach();
    void SendDestroy();

    template <typename T>
    static bool Is(const Component& c, ComponentTypes::Id wanted) {
        int known = ComponentTypes::Relation(c._typeId, wanted);
        if (known >= 0) return known == 1;
        return Learn<T>(&c, wanted);
    }
    template <typename T>
    static bool Learn(const Component* c, ComponentTypes::Id wanted) {
        bool isA = false;
        if constexpr (std::is_base_of_v<T, Component>) {
            isA = true;
        } else {
            isA = dynamic_cast<const T*>(c) != nullptr;
        }
        ComponentTypes::Learn(c->_typeId, wanted, isA);
        return isA;
    }
    // Only a class that is not a component (an interface such as a pointer handler) or that has
    // Component as a virtual base still needs the cast, and only once it is known to match.
    template <typename T>
    static T* CastTo(Component* c) {
        if constexpr (requires { static_cast<T*>(c); }) {
            return static_cast<T*>(c);
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    static bool IsBehaviour(const Component& c);

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;     // hooks of destruction have begun
    bool _destroyQueued = false;  // Destroy() was asked, EndOfFrame will do it
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform* _rect = nullptr;  // _components[0] when it is a layout rectangle
    bool _layoutMarked = false;      // NodeChanges.h
    bool _drawMarked = false;
};

}  // namespace platform
