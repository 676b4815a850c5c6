/*
 * Lends a fixed set of icon slots to buff keys. The showingItems map is the record of which slots
 * are taken: UpdateBuff adds an entry, FreeItem looks for a slot without one, and HideBuff removes
 * it. The map only points at slots that the grid holds.
 */
#include "screens/battle/BuffItemsView.h"

#include "ui/UIRawImageComp.h"
#include "ui/UITextComp.h"

void BuffItemsView::Item::InitProperties() {
    rawImgIcon = AddRawImageComp(gameObject.Get());
    textNum = AddTextComp("Text");
}

void BuffItemsView::InitProperties() {
    items = AddComp<UIItemGrid<Item>>(gameObject.Get(), PoolArgs{true});
    if (items == nullptr) return;
    // No key is shown yet, so the slots start hidden whatever their state in the scene.
    items->ForComps([](Item* item, int) { item->SetActive(false); });
}

BuffItemsView::Item* BuffItemsView::FreeItem() const {
    if (items == nullptr) return nullptr;
    for (int i = 0; i < items->Count(); ++i) {
        Item* item = items->GetItem(i);
        if (item == nullptr) continue;
        bool taken = false;
        for (const auto& shown : showingItems) taken = taken || shown.second == item;
        if (!taken) return item;
    }
    return nullptr;
}

void BuffItemsView::UpdateBuff(const std::string& key, const std::string& iconPath, int32_t num) {
    auto found = showingItems.find(key);
    if (found == showingItems.end()) {
        Item* item = FreeItem();
        if (item == nullptr) return;
        // The size is read before the new entry is added: with two keys shown, the slot moves to
        // index 2, behind 0 and 1.
        if (platform::RectTransform* rect = item->rectTransform.Get())
            rect->SetSiblingIndex(static_cast<int>(showingItems.size()));
        item->SetActive(true);
        found = showingItems.emplace(key, item).first;
    }
    Item* item = found->second;
    if (item->rawImgIcon != nullptr) item->rawImgIcon->SetTexture(iconPath);
    if (item->textNum != nullptr) item->textNum->SetText(num);
}

void BuffItemsView::HideBuff(const std::string& key) {
    auto found = showingItems.find(key);
    if (found == showingItems.end()) return;
    // Hidden first, because erasing invalidates the iterator.
    found->second->SetActive(false);
    showingItems.erase(found);
}
