// The relic dialog (Relics, Normal layer, no black background): the ancestor's equipment offered
// through the chooser on "SelectEquipView". A pick (an item, or none when there is nothing to
// pick) hides the chooser, runs onSelectedCallback with it and closes the dialog. The dialog's
// own "btnSure" shows only with an onSureCallback; it closes the dialog and then runs it. The
// bottom skill icon, equipment icon and gold label stay hidden.
// Main thread only.
#pragma once

#include <optional>

#include "platform/inventory/ItemInfo.h"
#include "screens/battle/RelicsPanelInfo.h"
#include "ui/UIBasePanel.h"

class UIButtonComp;
class UIRelicsEquipView;
class UITextComp;

class UIRelicsPanel : public UIBasePanel<RelicsPanelInfo> {
public:
    void OnRefresh() override;
    void Enable() override;

    void OnClickSure();
    void OnSelectedEquip(std::optional<platform::ItemInfo> item);

    UIRelicsEquipView* EquipView() const { return _equipView; }

protected:
    bool IsBlackBg() const override { return false; }
    void InitProperties() override;

private:
    UIButtonComp* _sureBtn = nullptr;
    UITextComp* _title = nullptr;
    UIRelicsEquipView* _equipView = nullptr;
};
