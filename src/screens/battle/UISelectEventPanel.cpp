/*
 * Runs the room dialog: OnRefresh resets the views and the button row, then calls OnStore as if
 * the shop had been chosen. The random event opens in its own panel, while the shop and the rest
 * room are views of this one that get OnLeave as their callback, which closes the panel. Entering
 * a room hides the button row.
 */
#include "screens/battle/UISelectEventPanel.h"

#include "config/CfgBattleEvent.h"
#include "config/ConfigManager.h"
#include "core/AudioHelper.h"
#include "core/Global.h"
#include "platform/base/Log.h"
#include "run/BattleEventInfo.h"
#include "screens/battle/RandomEventView.h"
#include "screens/battle/RecoverView.h"
#include "screens/battle/StoreView.h"
#include "ui/UIPanelType.h"
#include "ui/UISystem.h"

bool UISelectEventPanel::Store_State = false;

void UISelectEventPanel::InitProperties() {
    _randomEventView = AddComp<RandomEventView>("RandomEventView");
    _storeView = AddComp<StoreView>("StoreView");
    _recoverView = AddComp<RecoverView>("RecoverView");
    _button = FindGameObject("Button");
    _recoverBtn = FindGameObject("Button/RecoverBtn");
    AddButtonComp("Button/RandomBtn", [this] { OnRandomBtn(); });
    AddButtonComp("Button/RecoverBtn", [this] { OnRecoverBtn(); });
}

void UISelectEventPanel::OnRefresh() {
    ShowButtonRow(true);
    for (UIBaseComp* view : {static_cast<UIBaseComp*>(_randomEventView),
                             static_cast<UIBaseComp*>(_storeView),
                             static_cast<UIBaseComp*>(_recoverView)}) {
        // A reused panel may still show the view of its last opening, so all three are hidden
        // before the shop is shown.
        if (view != nullptr)
            view->SetActive(false);
    }
    if (platform::GameObject* recover = _recoverBtn.Get())
        recover->SetActive(false);
    // Cleared first so that the flag turns true only in OnStore, once the shop has been given its
    // id.
    Store_State = false;
    OnStore();
}

void UISelectEventPanel::OnStore() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    if (_storeView != nullptr) {
        _storeView->SetActive(true);
        _storeView->Setting(arg, [this] { OnLeave(); });
    }
    Store_State = true;
    ShowButtonRow(false);
}

void UISelectEventPanel::OnRandomBtn() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    BattleEventInfo info;
    info.mode = 1;
    // RandomCfg throws when it has no row to pick; the early return then leaves the button row as
    // it was, so another room can still be chosen.
    try {
        info.eventCfg = &ConfigManager::RandomCfg<CfgBattleEvent>();
    } catch (const std::out_of_range&) {
        platform::Log::Warning("UISelectEventPanel: no battle event to meet");
        return;
    }
    info.isTriggerEvent = true;
    if (Global::UI != nullptr)
        Global::UI->OpenPanel(UIPanelType::BattleEvent, info);
    ShowButtonRow(false);
}

void UISelectEventPanel::OnRecoverBtn() {
    AudioHelper::PlaySoundEffectAudio("ClickBonfire");
    if (_recoverView != nullptr) {
        _recoverView->SetActive(true);
        _recoverView->Setting([this] { OnLeave(); });
    }
    ShowButtonRow(false);
}

void UISelectEventPanel::OnLeave() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    Close();
}

void UISelectEventPanel::ShowButtonRow(bool show) {
    if (platform::GameObject* row = _button.Get())
        row->SetActive(show);
}
