// The view of one item: its icon image shows the icon sprite of the item's definition, and is
// hidden when the view holds no item. A click on its button, while it holds an item, calls the
// click hook of every module (ItemViewModule) on the view's node, in component order; a click
// on an empty view does nothing.
//
// Fields: "icon" (an Image; default the node's own) and "button" (a Button; default the node's
// own). Registered as "ItemView".
//
// Icons are loaded through one hook, so that the game can serve them from where it keeps them
// (its asset packages); by default a built-in sprite by path. An icon that does not load hides
// the image, as an empty view does.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/inventory/ItemInfo.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {

class Button;
class Image;
class Sprite;

class ItemView : public Behaviour {
public:
    using IconLoader = std::function<std::shared_ptr<const Sprite>(const std::string& path)>;
    // Null restores the default.
    static void SetIconLoader(IconLoader loader);
    static void ResetForTests();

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
