/*
 * Both tap paths copy the item record into a local and broadcast its address, so a listener must
 * not keep that pointer once the broadcast returns.
 */
#include "screens/battle/OnClickEquipedItem.h"

#include "core/EventDispatcher.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemView.h"
#include "platform/scene/GameObject.h"

void OnClickEquipedItem::OnClickItem() {
    platform::ItemView* view = GetGameObject().GetComponent<platform::ItemView>();
    // Broadcasts only a record that holds an item.
    if (view == nullptr || view->Info() == nullptr || !view->Info()->item) return;
    platform::ItemInfo info = *view->Info();
    EventDispatcher::Broadcast<EventsType::OnClickEquipedItem>(&info);
}

void OnClickEquipedItem::OnClick(platform::ItemView& view, const platform::ItemInfo& info) {
    (void)view;
    if (!info.item) return;
    platform::ItemInfo copy = info;
    EventDispatcher::Broadcast<EventsType::OnClickEquipedItem>(&copy);
}
