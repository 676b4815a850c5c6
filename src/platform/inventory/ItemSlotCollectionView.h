// The view of an inventory's slot collection: one item view per slot, on the child node named
// after the slot (made, with an icon image, a button and the item view, when the node's
// template has no such child). Bound to an inventory and a collection purpose, it shows each
// slot's item and redraws on every item-added and item-removed event of that inventory, until
// it is unbound or destroyed. Registered as "ItemSlotCollectionView".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/inventory/ItemInfo.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {

class Inventory;
class ItemView;

class ItemSlotCollectionView : public Behaviour {
public:
    ~ItemSlotCollectionView() override;

    // Binding a collection that is not a slot collection shows nothing (warning).
    void Bind(Inventory* inventory, std::string_view purpose);
    void Unbind();
    void Refresh();

    // The view of that slot; null when unbound or there is no such slot.
    ItemView* SlotView(std::string_view slot) const;

protected:
    void OnDestroy() override;

private:
    void OnAdded(const ItemInfo& info, int32_t stack);
    void OnRemoved(const ItemInfo& info);

    Inventory* _inventory = nullptr;
    std::string _purpose;
    std::vector<std::string> _slots;
    std::vector<WeakRef<ItemView>> _views;
};

}  // namespace platform
