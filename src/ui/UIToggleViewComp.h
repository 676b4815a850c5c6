// Joins a tab row to a view group on this component's node: choosing tab i shows the view
// registered i-th. Init comes first: it makes the view group, takes over the row's
// OnValueChanged and keeps onChangedView, which hears the tab after its view is shown. Each
// AddViewConfig<T> registers the next tab's template path and view type (T must be registered
// in the pooled-object registry; a path registered twice raises UIDuplicateKeyError).
#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "ui/UIBaseComp.h"
#include "ui/UIBaseView.h"
#include "ui/UIToggleGroupComp.h"
#include "ui/UIViewGroupComp.h"

class UIToggleViewComp : public UIBaseComp {
public:
    void Init(UIToggleGroupComp* toggleGroup, std::function<void(UIBaseView*)> onCreate,
              std::function<void(int)> onChangedView);

    template <typename T>
    void AddViewConfig(const std::string& assetName) {
        const int index = static_cast<int>(_viewNameMap.size());
        // Registered first: a path refused as a duplicate makes no tab.
        if (_viewGroupComp != nullptr) _viewGroupComp->AddViewConfig(assetName, typeid(T));
        _viewNameMap[index] = assetName;
    }

    // Null when the tab has no path or its view was not made yet.
    template <typename T>
    T* GetView(int index) const {
        auto found = _viewNameMap.find(index);
        if (found == _viewNameMap.end() || _viewGroupComp == nullptr) return nullptr;
        return _viewGroupComp->GetView<T>(found->second);
    }

    template <typename T>
    T* GetSelectView() const {
        return _toggleGroup == nullptr ? nullptr : GetView<T>(_toggleGroup->CurrentIndex);
    }

private:
    void OnTabChanged(int index);

    UIViewGroupComp* _viewGroupComp = nullptr;
    UIToggleGroupComp* _toggleGroup = nullptr;
    std::unordered_map<int, std::string> _viewNameMap;
    std::function<void(int)> _onChangedView;
};
