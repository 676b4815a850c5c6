/*
 * Shows one blessing from the config row whose id is in data, and reports presses with the id held
 * at that moment, so the listener is attached once and serves later ids too.
 */
#include "screens/battle/UIBlessItem.h"

#include "config/Bless.h"
#include "config/ConfigSystem.h"
#include "config/UIInfo.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "platform/base/Log.h"
#include "ui/UILongPressListener.h"
#include "ui/UIRawImageComp.h"
#include "ui/UITextComp.h"

void UIBlessItem::InitProperties() {
    _icon = AddRawImageComp("Box/BlessIcon");
    _name = AddTextComp("Name");
    if (platform::GameObject* go = gameObject.Get())
        UILongPressListener::Get(go, [this](bool pressed) { OnLongPress(pressed); }, 0.0f, 1);
}

void UIBlessItem::UpdateData() {
    if (_name != nullptr) _name->SetText("");
    const QuarnConfig::Bless* row =
        Global::Cfg != nullptr ? Global::Cfg->GetCfgBless(data) : nullptr;
    if (row == nullptr) {
        // _warned keeps the last missing id, so repeated updates with that id log one warning.
        if (_warned != data) {
            platform::Log::Warning("UIBlessItem: no Bless row " + data);
            _warned = data;
        }
        if (_icon != nullptr) _icon->SetActive(false);
        return;
    }
    if (_icon != nullptr) {
        // An earlier id without a row may have hidden the icon of this same item.
        _icon->SetActive(true);
        _icon->SetTexture(row->ui_info().icon_path());
    }
}

void UIBlessItem::OnLongPress(bool pressed) {
    EventDispatcher::Broadcast<EventsType::OnCheckBless>(pressed, data);
}
