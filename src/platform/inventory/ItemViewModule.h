// A module of an item view: a component on the view's node that the view calls when it shows
// an item (set value), when it empties (clear) and when its button is clicked while it shows an
// item (click, with that item's info). Every hook does nothing unless overridden.
#pragma once

#include "platform/inventory/ItemInfo.h"
#include "platform/scene/Component.h"

namespace platform {

class ItemView;

class ItemViewModule : public Component {
public:
    virtual void OnClear(ItemView& view) { (void)view; }
    virtual void OnSetValue(ItemView& view, const ItemInfo& info) {
        (void)view;
        (void)info;
    }
    virtual void OnClick(ItemView& view, const ItemInfo& info) {
        (void)view;
        (void)info;
    }
};

}  // namespace platform
