/*
 * Ties the pause to the panel's own opening and closing, so each button that closes the menu also
 * resumes the battle without doing so itself. The mute state is kept in SoundManager, and the
 * label is derived from it.
 */
#include "screens/battle/UIBattleSettingsPanel.h"

#include "core/EventDispatcher.h"
#include "core/EventsType.h"
#include "core/Global.h"
#include "core/IAnalysisSystem.h"
#include "core/LanguageExtension.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "ui/UIButtonComp.h"
#include "ui/UITextComp.h"

namespace {

// Without an analysis system the event is dropped.
void Send(const char* key) {
    if (Global::analysisSys != nullptr) Global::analysisSys->SendEvent(key);
}

}  // namespace

void UIBattleSettingsPanel::InitProperties() {
    UIBasePanel<>::InitProperties();
    textMute = AddTextComp("btnMute/Text");
    AddButtonComp("btnMute", [this] { OnMuteBtnClick(); });
    AddButtonComp("btnAbandon", [this] { OnAbandonBtnClick(); });
    AddButtonComp("btnBack", [this] { Close(); });
    RefreshMuteText();
}

void UIBattleSettingsPanel::Enable() {
    UIBasePanel<>::Enable();
    // The mute flag is global and can change while the menu is closed, so the label is read afresh
    // on each opening.
    RefreshMuteText();
    Send("pause_battle");
    EventDispatcher::Broadcast<EventsType::PauseBattle>(true);
}

void UIBattleSettingsPanel::Disable() {
    Send("resume_battle");
    EventDispatcher::Broadcast<EventsType::PauseBattle>(false);
    UIBasePanel<>::Disable();
}

void UIBattleSettingsPanel::OnMuteBtnClick() {
    // allMuted reads the flag when called without an argument and sets it when given one.
    const bool muted = !SoundManager::allMuted();
    SoundManager::allMuted(muted);
    platform::AudioListener::SetVolume(muted ? 0.0f : 1.0f);
    RefreshMuteText();
}

void UIBattleSettingsPanel::RefreshMuteText() {
    if (textMute != nullptr)
        textMute->SetText(LanguageExtension::ToLanguage(SoundManager::allMuted() ? "取消静音" : "静音"));
}

void UIBattleSettingsPanel::OnAbandonBtnClick() {
    Send("give_up_battle");
    Close();
    EventDispatcher::Broadcast<EventsType::AbandonBattle>();
}
