// Shows one of several sub-views, each made from its own node template the first time it is
// shown and kept, hidden and disabled, while another one shows.
//
// - AddViewConfig(path, type): the view type of a template path; a path registered twice raises
//   UIDuplicateKeyError. The type must be registered in the pooled-object registry.
// - SetIndex(path): the current view is hidden and disabled; the view of path is shown and
//   enabled, made first when needed: an instance of the template from the scene-object pool,
//   stretched over the group's node, with a component of the registered type on it (onCreate
//   hears each view once, when it is made). A type that is not a UIBaseView gives no view, and
//   a missing template no view either (the pool logs it); then none is current. A path without
//   a registered type changes nothing more: the hidden view still counts as current.
// - GetView<T>(path): the view made for the path as a T; null when none was made; a view of
//   another type raises platform::InvalidCastError.
// The group drives the views itself: they are not its children. Disable hides and disables the
// current view and forgets it; Destroy destroys every view, hands their nodes back to the
// scene-object pool and clears those pools.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/base/InvalidCastError.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "ui/UIBaseComp.h"
#include "ui/UIBaseView.h"

class UIViewGroupComp : public UIBaseComp {
public:
    std::function<void(UIBaseView*)> onCreate;

    void AddViewConfig(const std::string& assetName, std::type_index type);
    void SetIndex(const std::string& assetName);

    template <typename T>
    T* GetView(const std::string& assetName) const {
        const std::shared_ptr<UIBaseView>* view = _views.Find(assetName);
        if (view == nullptr || !*view) return nullptr;
        T* typed = dynamic_cast<T*>(view->get());
        if (typed == nullptr) {
            throw platform::InvalidCastError("the view of " + assetName + " is a " +
                                             platform::TypeName(typeid(**view)) + ", not a " +
                                             platform::TypeName(typeid(T)));
        }
        return typed;
    }

    UIBaseView* CurrentView() const { return _currentView; }

    void Disable() override;
    void Destroy() override;

private:
    std::shared_ptr<UIBaseView> CreateView(std::type_index type, platform::GameObject* go);

    UIBaseView* _currentView = nullptr;
    platform::OrderedMap<std::string, std::type_index> _viewConfigs;
    platform::OrderedMap<std::string, platform::WeakRef<platform::GameObject>> _viewGameObjectDic;
    // The group keeps its views alive: they are not in its child list.
    platform::OrderedMap<std::string, std::shared_ptr<UIBaseView>> _views;
};
