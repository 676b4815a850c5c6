/*
 * Draws one list entry by using the item's name as the id of its Equip row. UpdateData sets each
 * part anew on a redraw, so an entry can pass from one item to another.
 */
#include "screens/battle/EquipIcon.h"

#include "config/ConfigSystem.h"
#include "config/Equip.h"
#include "config/UIInfo.h"
#include "core/Global.h"
#include "platform/base/Log.h"
#include "platform/inventory/Item.h"
#include "screens/battle/UIRelicsEquipView.h"
#include "ui/UIImageComp.h"
#include "ui/UITextComp.h"

std::string EquipIcon::IconPath(const std::string& iconPath) {
    // "UI/Bag/a" stays as it is, while "a" becomes "UI/Card/a".
    if (iconPath.starts_with("UI/")) return iconPath;
    return "UI/Card/" + iconPath;
}

void EquipIcon::InitProperties() {
    _selectEffect = FindGameObject("SelectEffect");
    _icon = AddImageComp("imgIcon");
    _name = AddTextComp("textName");
}

void EquipIcon::UpdateData() {
    if (_selectEffect != nullptr) _selectEffect->SetActive(index == UIRelicsEquipView::SelectIndex);
    const std::string id = data.item ? data.item->Name() : std::string();
    const QuarnConfig::Equip* row = Global::Cfg != nullptr ? Global::Cfg->GetCfgEquip(id) : nullptr;
    if (row == nullptr) {
        // Only the latest id is remembered: missing rows drawn in the order A, A, B, A warn three
        // times.
        if (_warned != id) {
            platform::Log::Warning("EquipIcon: no Equip row " + id);
            _warned = id;
        }
        if (_icon != nullptr) _icon->SetActive(false);
        if (_name != nullptr) _name->SetText(id);
        return;
    }
    if (_icon != nullptr) {
        // An earlier draw without a row may have hidden the icon.
        _icon->SetActive(true);
        _icon->SetSprite(IconPath(row->ui_info().icon_path()));
    }
    if (_name != nullptr) _name->SetText(row->ui_info().name());
}
