/*
 * Binds a component to its scene node and builds the tree of child components below it. The typed
 * factories come down to AddComp, which returns null without a node and otherwise takes an item
 * from the object pool, appends it to the child list and awakens it on that node. Awake sets the
 * two node references first and then runs InitProperties, where subclasses look up nodes and add
 * children of their own. Lifecycle calls later travel down the same child lists.
 */
#include "ui/UIBaseComp.h"

#include <memory>
#include <utility>

#include "platform/base/InvalidCastError.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "ui/UIButtonComp.h"
#include "ui/UIDropdownComp.h"
#include "ui/UIImageComp.h"
#include "ui/UIInputFieldComp.h"
#include "ui/UIRawImageComp.h"
#include "ui/UISkeletonAnimationComp.h"
#include "ui/UISkeletonComp.h"
#include "ui/UISliderComp.h"
#include "ui/UITextComp.h"
#include "ui/UIToggleComp.h"

using platform::GameObject;
using platform::RectTransform;
using platform::Transform;

// Both references are overwritten even when go is null, so a failed binding leaves the component
// unbound instead of still pointing at its previous node.
void UIBaseComp::Awake(GameObject* go) {
    gameObject = go;
    rectTransform = go == nullptr ? nullptr : go->GetRectTransform();
    if (go == nullptr) {
        platform::Log::Warning(platform::TypeName(typeid(*this)) + ": bound to no node");
        return;
    }
    // Runs last because overrides resolve paths through rectTransform, and without that reference
    // every path look-up returns null.
    InitProperties();
}

// The call on each child is virtual, so a child's own override runs. An override in a subclass
// must call this version, as UIBaseView does, or its children are not enabled.
void UIBaseComp::Enable() {
    ForComps<UIBaseComp>([](UIBaseComp* c) { c->Enable(); });
}

void UIBaseComp::Disable() {
    ForComps<UIBaseComp>([](UIBaseComp* c) { c->Disable(); });
}

// Only passes the call on: the node references and the child list of this component stay as they
// are.
void UIBaseComp::Destroy() {
    ForComps<UIBaseComp>([](UIBaseComp* c) { c->Destroy(); });
}

// Changes the node's flag and calls neither Enable nor Disable on the component or its children; a
// caller that wants both must do both.
void UIBaseComp::SetActive(bool active) {
    GameObject* go = gameObject.Get();
    if (go == nullptr) {
        platform::Log::Warning(platform::TypeName(typeid(*this)) + ": SetActive without a node");
        return;
    }
    go->SetActive(active);
}

// A missing node reads as inactive, so false does not prove that the node still exists.
bool UIBaseComp::ActiveSelf() const {
    const GameObject* go = gameObject.Get();
    return go != nullptr && go->ActiveSelf();
}

// A component whose node has no layout rectangle finds nothing here, whatever the path, since the
// static overload returns null for a null start.
GameObject* UIBaseComp::FindGameObject(std::string_view path) const {
    return FindGameObject(rectTransform.Get(), path);
}

GameObject* UIBaseComp::FindGameObject(const Transform* trans, std::string_view path) {
    if (trans == nullptr) return nullptr;
    Transform* found = trans->Find(path);
    return found == nullptr ? nullptr : &found->GetGameObject();
}

// Two failures are kept apart: an absent node gives null, which callers may test for, while a node
// of the wrong kind throws.
RectTransform* UIBaseComp::FindRectTransform(std::string_view path) const {
    GameObject* go = FindGameObject(path);
    if (go == nullptr) return nullptr;
    RectTransform* rect = go->GetRectTransform();
    if (rect == nullptr) {
        throw platform::InvalidCastError("node '" + std::string(path) +
                                         "' has no layout rectangle");
    }
    return rect;
}

// Returns the nodes themselves, not a number. An empty list means either that the path names no
// node or that the node has no children. The pointers are borrowed from the scene, so they should
// not be kept beyond the life of the nodes.
std::vector<GameObject*> UIBaseComp::FindGameObjectChildCount(std::string_view path) const {
    std::vector<GameObject*> children;
    GameObject* go = FindGameObject(path);
    if (go == nullptr) return children;
    children.reserve(static_cast<size_t>(go->ChildCount()));
    for (int i = 0; i < go->ChildCount(); ++i) children.push_back(go->GetChild(i));
    return children;
}

// The variant for a type known only at run time; the template in the header does the same work for
// a type fixed at compile time.
UIBaseComp* UIBaseComp::AddComp(std::optional<std::type_index> type, GameObject* go,
                                const PoolArgs& args) {
    // Tested before the pool is asked, so a missing type or node takes no item from it.
    if (go == nullptr || !type) return nullptr;
    std::shared_ptr<ObjectPoolItem> item = ObjectPool::Get(*type, args);
    std::shared_ptr<UIBaseComp> comp = std::dynamic_pointer_cast<UIBaseComp>(item);
    // The cast also yields null for a null item. Throwing before the append keeps the child list
    // unchanged on failure.
    if (!comp) {
        throw platform::InvalidCastError("type " + platform::TypeName(*type) +
                                         " is not a UIBaseComp");
    }
    // The list takes its share of ownership before Awake runs the child's own set-up code.
    BaseContainer::AddComp(std::shared_ptr<BaseComp>(comp));
    comp->Awake(go);
    // The caller gets a borrowed pointer; the shared pointer in the child list is what keeps the
    // component alive after this return.
    return comp.get();
}

UIButtonComp* UIBaseComp::AddButtonComp(std::string_view path, std::function<void()> action,
                                        const PoolArgs& args) {
    return AddButtonComp(FindGameObject(path), std::move(action), args);
}

// The action is stored after AddComp has already run the child's InitProperties, so set-up code in
// the button cannot count on it.
UIButtonComp* UIBaseComp::AddButtonComp(GameObject* go, std::function<void()> action,
                                        const PoolArgs& args) {
    UIButtonComp* button = AddComp<UIButtonComp>(go, args);
    // Skipping an empty action matters with pooled items: a reused button that still holds an
    // action A keeps A when this is called without one.
    if (button != nullptr && action) button->onClick = std::move(action);
    return button;
}

// Text, image and raw image children have no callback to store, so their factories go straight to
// the template.
UITextComp* UIBaseComp::AddTextComp(std::string_view path, const PoolArgs& args) {
    return AddComp<UITextComp>(path, args);
}

UITextComp* UIBaseComp::AddTextComp(GameObject* go, const PoolArgs& args) {
    return AddComp<UITextComp>(go, args);
}

UIImageComp* UIBaseComp::AddImageComp(std::string_view path, const PoolArgs& args) {
    return AddComp<UIImageComp>(path, args);
}

UIImageComp* UIBaseComp::AddImageComp(GameObject* go, const PoolArgs& args) {
    return AddComp<UIImageComp>(go, args);
}

UIRawImageComp* UIBaseComp::AddRawImageComp(std::string_view path, const PoolArgs& args) {
    return AddComp<UIRawImageComp>(path, args);
}

UIRawImageComp* UIBaseComp::AddRawImageComp(GameObject* go, const PoolArgs& args) {
    return AddComp<UIRawImageComp>(go, args);
}

UIInputFieldComp* UIBaseComp::AddInputFieldComp(
    std::string_view path, std::function<void(const std::string&)> onValueChanged,
    const PoolArgs& args) {
    // An unknown path becomes a null node here, and the overload below then returns null without
    // touching the callback.
    return AddInputFieldComp(FindGameObject(path), std::move(onValueChanged), args);
}

UIInputFieldComp* UIBaseComp::AddInputFieldComp(
    GameObject* go, std::function<void(const std::string&)> onValueChanged, const PoolArgs& args) {
    UIInputFieldComp* field = AddComp<UIInputFieldComp>(go, args);
    if (field != nullptr && onValueChanged) field->onValueChanged = std::move(onValueChanged);
    return field;
}

UISliderComp* UIBaseComp::AddSliderComp(std::string_view path, platform::Delegate<float> listener,
                                        const PoolArgs& args) {
    return AddSliderComp(FindGameObject(path), std::move(listener), args);
}

UISliderComp* UIBaseComp::AddSliderComp(GameObject* go, platform::Delegate<float> listener,
                                        const PoolArgs& args) {
    UISliderComp* slider = AddComp<UISliderComp>(go, args);
    // The slider receives its listener through a call, where the button, input field, dropdown and
    // toggle have a callback member assigned.
    if (slider != nullptr && listener) slider->OnValueChanged(std::move(listener));
    return slider;
}

UIDropdownComp* UIBaseComp::AddDropdownComp(std::string_view path,
                                            std::function<void(int)> onValueChanged,
                                            const PoolArgs& args) {
    return AddDropdownComp(FindGameObject(path), std::move(onValueChanged), args);
}

UIDropdownComp* UIBaseComp::AddDropdownComp(GameObject* go, std::function<void(int)> onValueChanged,
                                            const PoolArgs& args) {
    UIDropdownComp* dropdown = AddComp<UIDropdownComp>(go, args);
    if (dropdown != nullptr && onValueChanged) dropdown->onValueChanged = std::move(onValueChanged);
    return dropdown;
}

// Takes no pool arguments, so the pool is asked with the empty default; the skeleton animation and
// toggle factories do the same.
UISkeletonComp* UIBaseComp::AddSkeletonComp(std::string_view path) {
    return AddComp<UISkeletonComp>(path);
}

UISkeletonAnimationComp* UIBaseComp::AddSkeletonAnimationComp(std::string_view path) {
    return AddComp<UISkeletonAnimationComp>(path);
}

UIToggleComp* UIBaseComp::AddToggleComp(std::string_view path, std::function<void(bool)> action) {
    UIToggleComp* toggle = AddComp<UIToggleComp>(path);
    if (toggle != nullptr && action) toggle->onValueChanged = std::move(action);
    return toggle;
}
