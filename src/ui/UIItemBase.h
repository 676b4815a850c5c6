// The base of every list item: a screen component that shows one data record. The list writes
// `index` (the item's position in its list) and `data` before it calls UpdateData, which the
// subclass implements to draw them.
//
// AddClickEvent makes the item's own node tappable: the node gets a button widget when it has
// none (without a transition) and the item a button wrapper child whose action reports the data
// and index the item holds at the moment of the tap, so item taps share the wrapper's 0.5 s
// debounce. Every call adds another wrapper; a null callback makes taps do nothing.
#pragma once

#include <functional>
#include <utility>

#include "core/UIHelper.h"
#include "platform/ui/Button.h"
#include "ui/UIBaseComp.h"
#include "ui/UIButtonComp.h"

template <typename TData>
class UIItemBase : public UIBaseComp {
public:
    using ClickCallback = std::function<void(const TData&, int)>;

    int index = 0;
    TData data{};

    virtual void UpdateData() = 0;

    void AddClickEvent(ClickCallback onClickCallback) {
        platform::GameObject* go = gameObject.Get();
        if (go == nullptr) return;
        if (go->GetComponent<platform::Button>() == nullptr) UIHelper::AddButton(go);
        AddButtonComp(go, [this, callback = std::move(onClickCallback)] {
            if (callback) callback(data, index);
        });
    }
};
