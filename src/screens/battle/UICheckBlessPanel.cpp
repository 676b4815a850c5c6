/*
 * Copies the hero's blessing ids into the list whenever the panel is refreshed, then reacts to
 * OnCheckBless events, which carry an id and whether it is held. The event handler touches only
 * the detail node; the list and its number change only in OnRefresh. The widget pointers are set
 * in InitProperties and tested before use, so a null one just leaves its part undrawn.
 */
#include "screens/battle/UICheckBlessPanel.h"

#include <memory>

#include "config/Bless.h"
#include "config/ConfigSystem.h"
#include "config/UIInfo.h"
#include "core/AudioHelper.h"
#include "core/CompositeFormat.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/Role.h"
#include "platform/base/Log.h"
#include "screens/battle/UIBlessItem.h"
#include "ui/UIButtonComp.h"
#include "ui/UITextComp.h"

void UICheckBlessPanel::InitProperties() {
    _count = AddTextComp("BlessNumber/Text");
    _effect = FindGameObject("EffectItem");
    _effectName = AddTextComp("EffectItem/Name/Text");
    _effectText = AddTextComp("EffectItem/Text");
    _list = AddLoopScrollComp<UIBlessItem, std::string>("ScrollView");
    AddButtonComp("CloseBtn", [this] {
        Close();
        AudioHelper::PlaySoundEffectAudio("ClickBtn");
    });
}

void UICheckBlessPanel::RegisterEvents() {
    EventDispatcher::Register<EventsType::OnCheckBless>(
        platform::Delegate<bool, const std::string&>::Bind<&UICheckBlessPanel::OnCheckBless>(
            this));
}

// The delegate is built anew here, so its method and object must stay the same as in
// RegisterEvents.
void UICheckBlessPanel::UnregisterEvents() {
    EventDispatcher::Unregister<EventsType::OnCheckBless>(
        platform::Delegate<bool, const std::string&>::Bind<&UICheckBlessPanel::OnCheckBless>(
            this));
}

void UICheckBlessPanel::OnRefresh() {
    std::shared_ptr<Server::Role> hero = Server::DataMgr::Get<Server::Role>(1);
    // Without a hero record the list is empty and the number reads "数量：0"; three ids give "数量：3".
    _ids = hero != nullptr ? hero->BlessList : std::vector<std::string>();
    if (_count != nullptr) {
        const FormatArg args[] = {FormatArg(static_cast<int32_t>(_ids.size()))};
        _count->SetText(CompositeFormat::Format("数量：{0}", args));
    }
    // Nothing is held right after a refresh, so the details start hidden until a press arrives.
    if (_effect != nullptr) _effect->SetActive(false);
    if (_list != nullptr) _list->SetDataList(_ids);
}

void UICheckBlessPanel::OnCheckBless(bool pressed, const std::string& id) {
    if (_effect != nullptr) _effect->SetActive(pressed);
    // A release only hides the node; its texts stay as they are until the next press overwrites
    // them.
    if (!pressed) return;
    const QuarnConfig::Bless* row = Global::Cfg != nullptr ? Global::Cfg->GetCfgBless(id) : nullptr;
    if (_effectName != nullptr) _effectName->SetText(row != nullptr ? row->ui_info().name() : id);
    if (_effectText != nullptr) _effectText->SetText(row != nullptr ? row->ui_info().des() : "");
}
