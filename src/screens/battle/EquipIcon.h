// One item of the relic chooser's list: the icon and name of the item's Equip row, and the
// selection mark while its position is the chooser's selected one. An item without its Equip row
// shows its name as the text and no icon, with one warning.
#pragma once

#include <string>

#include "platform/inventory/ItemInfo.h"
#include "ui/UIItemBase.h"

class UIImageComp;
class UITextComp;

class EquipIcon : public UIItemBase<platform::ItemInfo> {
public:
    void UpdateData() override;

    // "UI/Card/" in front of a path that does not start with "UI/".
    static std::string IconPath(const std::string& iconPath);

protected:
    void InitProperties() override;

private:
    platform::GameObject* _selectEffect = nullptr;
    UIImageComp* _icon = nullptr;
    UITextComp* _name = nullptr;
    // The last item warned about, so a redraw does not warn again.
    std::string _warned;
};
