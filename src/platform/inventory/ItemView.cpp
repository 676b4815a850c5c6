/*
 * Holds the info of one item and keeps three things in step with it: the icon image, the modules
 * on the same node and the button's click. SetItem and Clear store the new state, redraw the icon
 * and then call the modules. A click passes the stored info to those modules. The icon loader is
 * shared by all item views, while the info belongs to each view.
 */
#include "platform/inventory/ItemView.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemViewModule.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

ItemView::IconLoader& Loader() {
    static ItemView::IconLoader loader;
    return loader;
}

}  // namespace

void ItemView::SetIconLoader(IconLoader loader) {
    Loader() = std::move(loader);
}

void ItemView::ResetForTests() {
    Loader() = nullptr;
}

// The referenced image comes first, then one on the view's own node. This is decided at each call,
// so a referenced image destroyed later gives way to the node's own.
Image* ItemView::Icon() const {
    if (Image* icon = _icon.Get())
        return icon;
    return GetGameObject().GetComponent<Image>();
}

Button* ItemView::GetButton() const {
    if (Button* button = _button.Get())
        return button;
    return GetGameObject().GetComponent<Button>();
}

void ItemView::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    v.Reference("icon", _icon);
    v.Reference("button", _button);
}

void ItemView::Awake() {
    if (Button* button = GetButton()) {
        button->OnClick().AddListener(Delegate<>::Bind<&ItemView::OnButtonClick>(this));
        // The button that got the listener is remembered, because GetButton could return another
        // one by the time OnDestroy removes it.
        _listening = button;
    }
    // Draws an item that was set before the view woke, or hides the image of a view that is still
    // empty.
    ShowIcon();
}

void ItemView::OnDestroy() {
    if (Button* button = _listening.Get())
        button->OnClick().RemoveListener(Delegate<>::Bind<&ItemView::OnButtonClick>(this));
}

void ItemView::SetItem(const ItemInfo& info) {
    if (!info.item) {
        Clear();
        return;
    }
    _info = info;
    // Info and icon are updated before the modules run, so a hook that asks the view for either
    // finds the new item.
    ShowIcon();
    std::vector<ItemViewModule*> modules;
    GetGameObject().GetComponents(modules);
    for (ItemViewModule* m : modules)
        m->OnSetValue(*this, info);
}

void ItemView::Clear() {
    _info.reset();
    ShowIcon();
    std::vector<ItemViewModule*> modules;
    GetGameObject().GetComponents(modules);
    for (ItemViewModule* m : modules)
        m->OnClear(*this);
}

void ItemView::ShowIcon() {
    Image* icon = Icon();
    if (icon == nullptr)
        return;
    if (!_info) {
        icon->SetSprite(nullptr);
        icon->SetEnabled(false);
        return;
    }
    const std::string& path = _info->item->Definition().icon;
    std::shared_ptr<const Sprite> sprite;
    if (!path.empty())
        sprite = Loader() ? Loader()(path) : Sprite::Load(path);
    // The sprite is tested before it is moved into the image; after the move the pointer would be
    // null and the icon would be disabled each time.
    icon->SetEnabled(sprite != nullptr);
    icon->SetSprite(std::move(sprite));
}

void ItemView::OnButtonClick() {
    if (!_info)
        return;
    // A hook may change the view (or clear it); every module sees the item that was clicked.
    const ItemInfo clicked = *_info;
    std::vector<ItemViewModule*> modules;
    GetGameObject().GetComponents(modules);
    for (ItemViewModule* m : modules)
        m->OnClick(*this, clicked);
}

}  // namespace platform
