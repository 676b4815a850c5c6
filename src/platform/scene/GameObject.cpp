/*
 * Builds, moves, switches and destroys the nodes of a tree while keeping ownership, parent
 * pointers, active flags and change marks in step. Make links a new node, Detach takes a node out
 * of its owner's hands, and Reparent joins the two ideas to move one. Activity changes pass
 * through UpdateActiveInHierarchy, which settles the flags of the subtree before any behaviour is
 * told. Scene holds the roots and receives the awake, activate, deactivate and destroy calls for
 * behaviours.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/TypeFactory.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/NodeChanges.h"
#include "platform/scene/NodeCloner.h"
#include "platform/scene/Scene.h"

namespace platform {

// The transform does not go through Attach, so its type id and owner are set by hand here. It must
// land at index 0, where GetTransform casts without checking.
GameObject::GameObject(std::string name, bool ui) : _name(std::move(name)) {
    std::unique_ptr<Component> t;
    if (ui) {
        auto rect = std::make_unique<RectTransform>();
        _rect = rect.get();
        t = std::move(rect);
        t->_typeId = ComponentTypes::IdOf<RectTransform>();
    } else {
        t = std::make_unique<Transform>();
        t->_typeId = ComponentTypes::IdOf<Transform>();
    }
    t->_gameObject = this;
    _components.push_back(std::move(t));
}

// Components go from last to first and the loop stops at one, so the transform is still there
// while the others are destroyed. It is freed with the vector afterwards.
GameObject::~GameObject() {
    // Children and components go with the node; their hooks already ran in SendDestroy.
    _children.clear();
    while (_components.size() > 1) _components.pop_back();
}

GameObject* GameObject::Make(std::string name, GameObject* parent, bool ui) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), ui));
    GameObject* raw = owned.get();
    if (parent != nullptr) {
        raw->_parent = parent;
        // A new node has _activeSelf true, so its state in the hierarchy equals its parent's. No
        // hooks are needed, as it has no behaviours yet.
        raw->_activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(owned));
        NodeChanges::Changed(*parent);
    } else {
        Scene::AddRoot(std::move(owned), -1);
    }
    NodeChanges::Changed(*raw);
    return raw;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Make(std::move(name), parent, false);
}

GameObject* GameObject::CreateUI(std::string name, GameObject* parent) {
    return Make(std::move(name), parent, true);
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    return NodeCloner::Clone(original, parent);
}

void GameObject::Destroy(GameObject* node) {
    if (node == nullptr || node->IsDestroying()) return;
    // Only this node is flagged; its descendants do not report IsDestroying until SendDestroy
    // reaches them.
    node->_destroyQueued = true;
    Scene::QueueDestroy(node);
}

void GameObject::DestroyImmediate(GameObject* node) {
    // Tests _destroying rather than IsDestroying(), so a node already queued by Destroy can still
    // be destroyed now, while a call from within its own destruction is ignored.
    if (node == nullptr || node->_destroying) return;
    // Runs before Detach, so the behaviours are told while the node still has its parent and
    // children.
    node->SendDestroy();
    // Its parent's layout and drawing lose it; the node's own marks go with it.
    if (node->_parent != nullptr) NodeChanges::Changed(*node->_parent);
    std::unique_ptr<GameObject> owned = node->Detach();
    owned.reset();
}

void GameObject::SendDestroy() {
    _destroying = true;
    // Indexed with the size re-read on each pass, so the loop survives the list growing during the
    // call to Scene.
    for (size_t i = 0; i < _components.size(); ++i) {
        if (IsBehaviour(*_components[i])) {
            Scene::Destroyed(static_cast<Behaviour*>(_components[i].get()));
        }
    }
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->SendDestroy();
}

// Hands ownership to the caller with the node's own subtree intact. Null means the node was not
// found in its parent's list, and then _parent is left as it was.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (_parent == nullptr) return Scene::TakeRoot(this);
    auto& list = _parent->_children;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    _parent = nullptr;
    return owned;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    NodeChanges::Changed(*this);
    // Under an inactive parent the result stays false whatever _activeSelf says, so the flag is
    // stored and no hooks run until the parent becomes active.
    UpdateActiveInHierarchy(_parent == nullptr || _parent->_activeInHierarchy);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy) return;
    // First the whole subtree takes its new state, then the hooks run, parents before children,
    // so that every hook sees the subtree as it now is (as the engine does).
    std::vector<WeakRef<GameObject>> changed;
    // The list holds WeakRefs because a hook run for one node may destroy another that is still
    // waiting in it.
    MarkActiveInHierarchy(now, changed);
    for (const WeakRef<GameObject>& ref : changed) {
        GameObject* node = ref.Get();
        // A hook may have destroyed the node or changed its activity again; then that change
        // ran its own hooks.
        if (node == nullptr || node->_activeInHierarchy != now) continue;
        node->RunActivityHooks(now);
    }
}

void GameObject::MarkActiveInHierarchy(bool now, std::vector<WeakRef<GameObject>>& changed) {
    _activeInHierarchy = now;
    changed.emplace_back(this);
    for (const auto& child : _children) {
        // Descends only where the effective state changes. When a node is switched on, a child
        // with _activeSelf false was inactive and stays so, and its whole subtree is skipped.
        if ((now && child->_activeSelf) != child->_activeInHierarchy) {
            child->MarkActiveInHierarchy(now && child->_activeSelf, changed);
        }
    }
}

void GameObject::RunActivityHooks(bool now) {
    if (_destroying) return;
    // Hooks may change activity again; re-check before each behaviour.
    for (size_t i = 0; i < _components.size(); ++i) {
        if (!IsBehaviour(*_components[i])) continue;
        auto* b = static_cast<Behaviour*>(_components[i].get());
        if (now) {
            if (!_activeInHierarchy) break;
            Scene::Awake(b);
            // Awake is called for disabled behaviours too, Activate only for enabled ones.
            // Activity is tested again because Awake may have switched the node off.
            if (b->_enabled && _activeInHierarchy) Scene::Activate(b);
        } else {
            if (_activeInHierarchy) break;
            Scene::Deactivate(b);
        }
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    // Taken from the dynamic type, since only the base pointer is known here. IsBehaviour below
    // reads this id, so it must be set first.
    raw->_typeId = ComponentTypes::IdOf(typeid(*raw));
    // Replaces the transform before the component is added and awakened, so Awake already finds
    // the layout rectangle.
    if (raw->NeedsRectTransform()) EnsureRectTransform();
    _components.push_back(std::move(component));
    NodeChanges::Changed(*this);
    if (!IsBehaviour(*raw) || !_activeInHierarchy || IsDestroying()) return;
    auto* b = static_cast<Behaviour*>(raw);
    Scene::Awake(b);
    if (b->_enabled && _activeInHierarchy && b->_gameObject == this) Scene::Activate(b);
}

Component* GameObject::AddComponent(std::type_index type) {
    std::unique_ptr<Component> c = TypeFactory<Component>::Create(type);
    if (!c) return nullptr;
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

bool GameObject::DestroyComponent(Component* component) {
    // The component is dereferenced before it is known to belong to this node, so the pointer must
    // be null or point to a live component.
    if (component == nullptr || component == _components[0].get() ||
        IsBehaviour(*component) || component->AsGraphic() != nullptr ||
        component->AsLayoutElement() != nullptr || component->AsLayoutController() != nullptr) {
        return false;
    }
    auto it = std::find_if(_components.begin() + 1, _components.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == _components.end()) return false;
    _components.erase(it);
    NodeChanges::Changed(*this);
    return true;
}

Component* GameObject::GetComponent(std::type_index type) const {
    for (const auto& c : _components) {
        // Matches the exact class only, unlike the template GetComponent, which also accepts
        // derived classes.
        if (std::type_index(typeid(*c)) == type) return c.get();
    }
    return nullptr;
}

bool GameObject::IsBehaviour(const Component& c) {
    return Is<Behaviour>(c, ComponentTypes::IdOf<Behaviour>());
}

RectTransform& GameObject::EnsureRectTransform() {
    if (RectTransform* r = GetRectTransform()) return *r;
    auto rect = std::make_unique<RectTransform>();
    rect->_gameObject = this;
    rect->_typeId = ComponentTypes::IdOf<RectTransform>();
    _rect = rect.get();
    // The placement must be copied before slot 0 is overwritten, because that assignment destroys
    // the old transform. Transform references taken earlier are invalid afterwards and must be
    // fetched again.
    rect->CopyPlacementFrom(GetTransform());
    RectTransform& ref = *rect;
    _components[0] = std::move(rect);
    NodeChanges::Changed(*this);
    return ref;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<size_t>(index)].get();
}

GameObject* GameObject::Find(std::string_view path) const {
    Transform* t = GetTransform().Find(path);
    return t ? &t->GetGameObject() : nullptr;
}

void GameObject::Reparent(GameObject* parent, int siblingIndex) {
    // Climbs from the new parent to its root; meeting this node on the way would close a cycle. A
    // null parent skips the loop.
    for (GameObject* p = parent; p != nullptr; p = p->_parent) {
        if (p == this) {
            Log::Error("cannot make node '" + _name + "' a child of itself or its descendant");
            return;
        }
    }
    // Saved first because Detach clears _parent.
    GameObject* oldParent = _parent;
    std::unique_ptr<GameObject> owned = Detach();
    if (!owned) return;
    if (oldParent != nullptr) NodeChanges::Changed(*oldParent);
    if (parent != nullptr) NodeChanges::Changed(*parent);
    NodeChanges::Changed(*this);
    NodeChanges::HierarchyChanged();
    if (parent != nullptr) {
        auto& list = parent->_children;
        // The index counts siblings after the node has been taken out. Moving A to index 2 within
        // [A, B, C] inserts into [B, C] and gives [B, C, A]. A negative or too large index
        // appends.
        size_t at = (siblingIndex < 0 || static_cast<size_t>(siblingIndex) > list.size())
                        ? list.size()
                        : static_cast<size_t>(siblingIndex);
        _parent = parent;
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
    } else {
        Scene::AddRoot(std::move(owned), siblingIndex);
    }
    // Comes after linking, so hooks see the new parent. If the effective state is unchanged, no
    // hooks run.
    UpdateActiveInHierarchy(parent == nullptr || parent->_activeInHierarchy);
}

}  // namespace platform
