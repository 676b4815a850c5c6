/*
 * Shows one slot collection of an inventory on child nodes, one item view per slot. Bind checks
 * the collection, finds or makes the child nodes, subscribes to the inventory's two item events
 * and draws once. After that each event leads back to Refresh, which reads the collection again
 * and passes every slot's content to its item view. The slot names and the weak references to
 * their views sit in two lists that share one index, filled together by Bind and emptied together
 * by Unbind.
 */
#include "platform/inventory/ItemSlotCollectionView.h"

#include "platform/base/Log.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/ItemView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace platform {

// A view destroyed before it woke gets no OnDestroy; it must still leave the inventory's lists.
ItemSlotCollectionView::~ItemSlotCollectionView() {
    Unbind();
}

// The inventory is kept as a plain pointer and used again by Refresh and Unbind, so it must live
// until the view is unbound.
void ItemSlotCollectionView::Bind(Inventory* inventory, std::string_view purpose) {
    // Dropping the old binding first keeps a repeated Bind from subscribing twice, and leaves the
    // view unbound when a check below fails.
    Unbind();
    if (inventory == nullptr) {
        Log::Warning("slot collection view: no inventory to bind");
        return;
    }
    ItemCollection* collection = inventory->GetCollection(purpose);
    if (collection == nullptr || !collection->IsSlotCollection()) {
        Log::Warning("slot collection view: inventory " + inventory->Name() + " has no slot " +
                     "collection \"" + std::string(purpose) + "\"");
        return;
    }
    _inventory = inventory;
    _purpose = std::string(purpose);
    for (const InventoryLayout::Slot& slot : collection->Slots()) {
        GameObject* node = nullptr;
        // The first child with the slot's name wins. A child that already exists keeps its own
        // image and button, and gains an item view if it has none.
        for (const auto& child : GetGameObject().Children()) {
            if (child->Name() == slot.name) {
                node = child.get();
                break;
            }
        }
        if (node == nullptr) {
            node = GameObject::CreateUI(slot.name, &GetGameObject());
            node->AddComponent<Image>();
            node->AddComponent<Button>();
        }
        _slots.push_back(slot.name);
        _views.push_back(node->GetOrAddComponent<ItemView>());
    }
    _inventory->OnItemAdded().AddListener(
        Inventory::AddedEvent::Listener::Bind<&ItemSlotCollectionView::OnAdded>(this));
    _inventory->OnItemRemoved().AddListener(
        Inventory::RemovedEvent::Listener::Bind<&ItemSlotCollectionView::OnRemoved>(this));
    Refresh();
}

// Repeated calls are harmless: without an inventory no event is touched and the lists are just
// cleared again. OnDestroy and the destructor can therefore both call it.
void ItemSlotCollectionView::Unbind() {
    if (_inventory != nullptr) {
        _inventory->OnItemAdded().RemoveListener(
            Inventory::AddedEvent::Listener::Bind<&ItemSlotCollectionView::OnAdded>(this));
        _inventory->OnItemRemoved().RemoveListener(
            Inventory::RemovedEvent::Listener::Bind<&ItemSlotCollectionView::OnRemoved>(this));
    }
    _inventory = nullptr;
    _purpose.clear();
    _slots.clear();
    _views.clear();
}

void ItemSlotCollectionView::Refresh() {
    if (_inventory == nullptr)
        return;
    ItemCollection* collection = _inventory->GetCollection(_purpose);
    for (size_t i = 0; i < _views.size(); ++i) {
        ItemView* view = _views[i].Get();
        // An item view may have been destroyed while the binding lasts. Its entry is skipped but
        // stays in the list, so later views keep the index of their slot name.
        if (view == nullptr)
            continue;
        ItemInfo info = collection->At(collection->SlotIndex(_slots[i]));
        if (info.item) {
            view->SetItem(info);
        } else {
            view->Clear();
        }
    }
}

// The result is also null when the slot is known but its item view has been destroyed.
ItemView* ItemSlotCollectionView::SlotView(std::string_view slot) const {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i] == slot)
            return _views[i].Get();
    }
    return nullptr;
}

void ItemSlotCollectionView::OnDestroy() {
    Unbind();
}

// Which stack changed is ignored: every slot is redrawn, so one event costs a pass over the whole
// collection.
void ItemSlotCollectionView::OnAdded(const ItemInfo&, int32_t) {
    Refresh();
}

void ItemSlotCollectionView::OnRemoved(const ItemInfo&) {
    Refresh();
}

}  // namespace platform
