// The HUD's strip of shield icons on "BuffItems": a fixed set of icon slots (the node's children),
// each a raw image on its own node with a number label "Text".
// - UpdateBuff(key, icon, num): a key not shown yet takes a free slot, which moves to the place
//   after the shown ones and appears; then the key's slot shows that texture and number. With
//   every slot in use a new key is not shown.
// - HideBuff(key): a shown key's slot hides and is free again; an unknown key does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "ui/UIBaseComp.h"
#include "ui/UIBaseView.h"
#include "ui/UIItemGrid.h"

class UIRawImageComp;
class UITextComp;

class BuffItemsView : public UIBaseView {
public:
    class Item : public UIBaseComp {
    public:
        UIRawImageComp* rawImgIcon = nullptr;
        UITextComp* textNum = nullptr;
        std::string Key;

    protected:
        void InitProperties() override;
    };

    void UpdateBuff(const std::string& key, const std::string& iconPath, int32_t num);
    void HideBuff(const std::string& key);

    // Read-only to others.
    const std::unordered_map<std::string, Item*>& ShowingItems() const { return showingItems; }
    UIItemGrid<Item>* Items() const { return items; }

protected:
    void InitProperties() override;

private:
    Item* FreeItem() const;

    UIItemGrid<Item>* items = nullptr;
    std::unordered_map<std::string, Item*> showingItems;
};
