// A screen component: a pooled plain object bound to one scene node, with child components made
// by node path below that node.
//
// Contract:
// - Awake(go) binds the node (and its layout rectangle, when its transform is one) and runs
//   InitProperties once per binding. The node belongs to the scene; the component only refers to
//   it, and reads null once the node is gone.
// - Children made through AddComp, GetChildCount and the typed factories are appended to the
//   child list in creation order and owned by this component. A child is already in the list when
//   its own InitProperties runs, so a tree is built depth first.
// - Enable, Disable and Destroy run the same operation on every child, in list order, by index
//   and re-reading the length at each step (a child added during the walk is visited), skipping
//   null entries. Destroy neither empties the list nor hands the children back to the pool.
// - Enabling and disabling never touch the node's active flag; SetActive does.
// - Path look-ups start from the layout rectangle and return null (an empty list) for a path that
//   names no node; FindRectTransform on a node without a layout rectangle raises
//   platform::InvalidCastError.
//
// Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/BaseContainer.h"
#include "core/ObjectPool.h"
#include "platform/base/Delegate.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

class UIButtonComp;
class UIDropdownComp;
class UIImageComp;
class UIInputFieldComp;
class UIRawImageComp;
class UISliderComp;
class UITextComp;
class UISkeletonAnimationComp;
class UISkeletonComp;
class UIToggleComp;
template <typename TItem, typename TData>
class UILoopScrollComp;

class UIBaseComp : public BaseContainer {
public:
    platform::WeakRef<platform::GameObject> gameObject;
    // Null when the node's transform is not a layout rectangle.
    platform::WeakRef<platform::RectTransform> rectTransform;

    void Awake(platform::GameObject* go);

    virtual void Enable();
    virtual void Disable();
    virtual void Destroy();
    virtual void SetActive(bool active);
    bool ActiveSelf() const;

    platform::GameObject* FindGameObject(std::string_view path) const;
    static platform::GameObject* FindGameObject(const platform::Transform* trans,
                                                std::string_view path);
    platform::RectTransform* FindRectTransform(std::string_view path) const;
    // The direct child nodes of the node at path, in child order.
    std::vector<platform::GameObject*> FindGameObjectChildCount(std::string_view path) const;

    template <typename T>
    T* GetEngineComp(std::string_view path) const {
        return GetEngineComp<T>(FindGameObject(path));
    }

    template <typename T>
    static T* GetEngineComp(const platform::GameObject* go) {
        return go == nullptr ? nullptr : go->GetComponent<T>();
    }

    // The same as GetEngineComp(path), but from the bound node's transform, which need not be a
    // layout rectangle.
    template <typename T>
    T* GetEngineCompInChildren(std::string_view path) const {
        platform::GameObject* go = gameObject.Get();
        if (go == nullptr) return nullptr;
        return GetEngineComp<T>(FindGameObject(&go->GetTransform(), path));
    }

protected:
    // Runs once per binding: subclasses make their children and look up their nodes here.
    virtual void InitProperties() {}

    template <typename T>
    T* AddComp(std::string_view path, const PoolArgs& args = {}) {
        return AddComp<T>(FindGameObject(path), args);
    }

    template <typename T>
    T* AddComp(platform::GameObject* go, const PoolArgs& args = {}) {
        static_assert(std::is_base_of_v<UIBaseComp, T>, "children are UIBaseComp");
        if (go == nullptr) return nullptr;
        std::shared_ptr<T> comp = ObjectPool::Get<T>(args);
        BaseContainer::AddComp(std::shared_ptr<BaseComp>(comp));
        comp->Awake(go);
        return comp.get();
    }

    // The type must be a pooled type (registered in TypeFactory<ObjectPoolItem>); one that is not
    // a UIBaseComp raises platform::InvalidCastError and adds nothing.
    UIBaseComp* AddComp(std::optional<std::type_index> type, platform::GameObject* go,
                        const PoolArgs& args = {});

    // One new child of type T per direct child node of the rectangle, in child order.
    template <typename T>
    std::vector<T*> GetChildCount(const platform::RectTransform* goRectTransform) {
        std::vector<T*> result;
        AppendChildren(goRectTransform, result);
        return result;
    }

    template <typename T>
    std::vector<T*> GetChildCount(const std::vector<platform::RectTransform*>& goRectTransforms) {
        std::vector<T*> result;
        for (const platform::RectTransform* r : goRectTransforms) AppendChildren(r, result);
        return result;
    }

    // The typed factories: null when the node is missing, and then no callback is stored.
    // A null action leaves the button's click action as it was.
    UIButtonComp* AddButtonComp(std::string_view path, std::function<void()> action = nullptr,
                                const PoolArgs& args = {});
    UIButtonComp* AddButtonComp(platform::GameObject* go, std::function<void()> action = nullptr,
                                const PoolArgs& args = {});
    UITextComp* AddTextComp(std::string_view path, const PoolArgs& args = {});
    UITextComp* AddTextComp(platform::GameObject* go, const PoolArgs& args = {});
    UIImageComp* AddImageComp(std::string_view path, const PoolArgs& args = {});
    UIImageComp* AddImageComp(platform::GameObject* go, const PoolArgs& args = {});
    UIRawImageComp* AddRawImageComp(std::string_view path, const PoolArgs& args = {});
    UIRawImageComp* AddRawImageComp(platform::GameObject* go, const PoolArgs& args = {});
    // A null callback leaves the field's onValueChanged as it was.
    UIInputFieldComp* AddInputFieldComp(
        std::string_view path, std::function<void(const std::string&)> onValueChanged = nullptr,
        const PoolArgs& args = {});
    UIInputFieldComp* AddInputFieldComp(
        platform::GameObject* go, std::function<void(const std::string&)> onValueChanged = nullptr,
        const PoolArgs& args = {});
    // A null listener adds none.
    UISliderComp* AddSliderComp(std::string_view path, platform::Delegate<float> listener = nullptr,
                                const PoolArgs& args = {});
    UISliderComp* AddSliderComp(platform::GameObject* go,
                                platform::Delegate<float> listener = nullptr,
                                const PoolArgs& args = {});
    // A null callback leaves the dropdown's onValueChanged as it was.
    UIDropdownComp* AddDropdownComp(std::string_view path,
                                    std::function<void(int)> onValueChanged = nullptr,
                                    const PoolArgs& args = {});
    UIDropdownComp* AddDropdownComp(platform::GameObject* go,
                                    std::function<void(int)> onValueChanged = nullptr,
                                    const PoolArgs& args = {});
    UISkeletonComp* AddSkeletonComp(std::string_view path);
    UISkeletonAnimationComp* AddSkeletonAnimationComp(std::string_view path);

    // A null callback leaves the toggle's onValueChanged as it was.
    UIToggleComp* AddToggleComp(std::string_view path, std::function<void(bool)> action = nullptr);

    // The items over the recycling scroll view at path (ui/UILoopScrollComp.h).
    template <typename TItem, typename TData>
    UILoopScrollComp<TItem, TData>* AddLoopScrollComp(std::string_view path,
                                                      const PoolArgs& args = {}) {
        return AddComp<UILoopScrollComp<TItem, TData>>(path, args);
    }

private:
    template <typename T>
    void AppendChildren(const platform::RectTransform* parent, std::vector<T*>& out) {
        if (parent == nullptr) return;
        // Read the nodes first: a child's InitProperties may add nodes under the parent.
        std::vector<platform::GameObject*> nodes;
        platform::GameObject& node = parent->GetGameObject();
        for (int i = 0; i < node.ChildCount(); ++i) nodes.push_back(node.GetChild(i));
        for (platform::GameObject* n : nodes) out.push_back(AddComp<T>(n));
    }
};
