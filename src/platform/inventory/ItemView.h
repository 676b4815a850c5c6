// The view of one item: its icon image shows the icon sprite of the item's definition, and is
// hidden when the view holds no item. A click on its button, while it holds an item, calls the
// click hook of every module (ItemViewModule) on the view's node, in component order; a click
// on an empty view does nothing.
//
// Fields: "icon" (an Image; default the node's own) and "button" (a Button; default the node's
// own). Registered as "ItemView".
#pragma once

#include <optional>

#include "platform/inventory/ItemInfo.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {

class Button;
class Image;

class ItemView : public Behaviour {
public:
    // An info without item clears the view.
    void SetItem(const ItemInfo& info);
    void Clear();
    // Null while the view holds no item.
    const ItemInfo* Info() const { return _info ? &*_info : nullptr; }

    Image* Icon() const;
    Button* GetButton() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnButtonClick();
    void ShowIcon();

    WeakRef<Image> _icon;
    WeakRef<Button> _button;
    WeakRef<Button> _listening;
    std::optional<ItemInfo> _info;
};

}  // namespace platform
