// The module on the hero sheet's equipment slots: a tap on a slot that holds an item announces
// it (OnClickEquipedItem, with that item); a tap on an empty slot does nothing. It keeps nothing;
// its clear and set-value hooks do nothing. Registered as the component "OnClickEquipedItem".
#pragma once

#include "platform/inventory/ItemViewModule.h"

class OnClickEquipedItem : public platform::ItemViewModule {
public:
    // The slot's click action: announces the item of the view on this node, when it holds one.
    void OnClickItem();
    void OnClick(platform::ItemView& view, const platform::ItemInfo& info) override;
};
