/*
 * Presents a battle event in two steps inside one panel: a list of options, then the text of the
 * chosen one. The panel's arg holds the state: mode selects the view, eventCfg supplies the
 * options and optionCfg records the choice. OnOptionBtn fills optionCfg and either switches to the
 * result view or goes straight to OnSureBtn, which has the battle system execute the option and
 * closes the panel through ClosePanel.
 */
#include "screens/battle/UIBattleEventPanel.h"

#include <string>

#include "config/CfgBattleEvent.h"
#include "config/CfgBattleEventOption.h"
#include "config/ConfigManager.h"
#include "core/AudioHelper.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "platform/base/Log.h"
#include "platform/ui/LayoutRebuilder.h"
#include "run/BattleSystem.h"
#include "ui/UIButtonComp.h"
#include "ui/UITextComp.h"

void UIBattleEventPanel::InitProperties() {
    _eventView = FindGameObject("EventView");
    _resultView = FindGameObject("ResultView");
    _title = AddTextComp("EventView/textTitle");
    _dialogue = AddTextComp("ResultView/textDialogue");
    _des = AddTextComp("ResultView/imgOptionBg/textOptionDes");
    _award = AddTextComp("ResultView/imgOptionBg/textOptionAward");
    AddButtonComp("ResultView/imgOptionBg/btnSure", [this] { OnSureBtn(); });
    const std::vector<platform::GameObject*> buttons = FindGameObjectChildCount("EventView/Options");
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        _options.push_back(AddButtonComp(buttons[i], [this, i] { OnOptionBtn(i); }));
        platform::GameObject* label = buttons[i]->Find("Text");
        // A button without a label still adds a null entry, because both lists are read with the
        // same index and a skipped one would shift all later texts.
        _optionTexts.push_back(label != nullptr ? AddTextComp(label) : nullptr);
    }
}

void UIBattleEventPanel::OnRefresh() {
    ShowMode();
}

void UIBattleEventPanel::ShowMode() {
    // Mode 1 is the option list; any other value shows the result view.
    const bool eventMode = arg.mode == 1;
    if (platform::GameObject* view = _eventView.Get())
        view->SetActive(eventMode);
    if (platform::GameObject* view = _resultView.Get())
        view->SetActive(!eventMode);
    if (eventMode) {
        const CfgBattleEvent* event = arg.eventCfg;
        if (_title != nullptr)
            _title->SetText(event != nullptr ? event->des : std::string());
        // A missing event counts as zero options and hides every button. With 2 options and 4
        // buttons, buttons 2 and 3 get no record and are hidden; options beyond the last button
        // are not shown.
        const std::size_t count = event != nullptr ? event->options.size() : 0;
        for (std::size_t i = 0; i < _options.size(); ++i) {
            if (_options[i] == nullptr)
                continue;
            const CfgBattleEventOption* option =
                i < count ? ConfigManager::GetCfg<CfgBattleEventOption>(event->options[i], true)
                          : nullptr;
            if (i < count && option == nullptr)
                platform::Log::Warning("UIBattleEventPanel: option " +
                                       std::to_string(event->options[i]) +
                                       " has no record; its button stays hidden");
            _options[i]->SetActive(option != nullptr);
            if (option != nullptr && _optionTexts[i] != nullptr)
                _optionTexts[i]->SetText(option->title);
        }
        return;
    }
    const CfgBattleEventOption* option = arg.optionCfg;
    if (_dialogue != nullptr)
        _dialogue->SetText(option != nullptr ? option->dialogue : std::string());
    if (_des != nullptr)
        _des->SetText(option != nullptr ? option->des : std::string());
    if (_award != nullptr)
        _award->SetText(option != nullptr ? option->awards : std::string());
    // The two texts are rebuilt before the box that contains them, so that its layout can use
    // their new sizes in the same frame.
    for (const char* path : {"ResultView/imgOptionBg/textOptionDes",
                             "ResultView/imgOptionBg/textOptionAward", "ResultView/imgOptionBg"}) {
        if (platform::RectTransform* layout = FindRectTransform(path))
            platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
    }
}

void UIBattleEventPanel::OnOptionBtn(std::size_t index) {
    const CfgBattleEvent* event = arg.eventCfg;
    if (event == nullptr || index >= event->options.size())
        return;
    const CfgBattleEventOption* option =
        ConfigManager::GetCfg<CfgBattleEventOption>(event->options[index], true);
    if (option == nullptr)
        return;
    // Stored before the branch because both ways read it: OnSureBtn to execute the option,
    // ShowMode to fill the result texts.
    arg.optionCfg = option;
    // An option with this flag skips the result view, so its effect is executed and the panel
    // closes on the same tap.
    if (option->isIgnoreAward) {
        OnSureBtn();
    } else {
        arg.mode = 2;
        ShowMode();
    }
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
}

void UIBattleEventPanel::OnSureBtn() {
    if (arg.optionCfg != nullptr && Global::BattleSys != nullptr)
        Global::BattleSys->ExecuteBattleEventOption(*arg.optionCfg);
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    ClosePanel();
}

void UIBattleEventPanel::ClosePanel() {
    // The battle button is brought back here only for a triggered event whose option shows no
    // goods; with isShowGoods set, the broadcast is left out.
    const bool showsGoods = arg.optionCfg != nullptr && arg.optionCfg->isShowGoods;
    if (!showsGoods && arg.isTriggerEvent)
        EventDispatcher::Broadcast<EventsType::OnShowBattleBtn>(true);
    // The owner's callback runs before Close, while the panel is still open.
    if (arg.onClose)
        arg.onClose();
    Close();
}
