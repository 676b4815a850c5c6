// The pause menu (BattleSettings, Top layer) over a black background that does not close it.
// While it shows the battle is paused: opening sends "pause_battle" and reports PauseBattle true,
// closing sends "resume_battle" and reports PauseBattle false (the battle panel counts nested
// reports). "btnMute" flips the sound manager's all-muted flag, with the audio listener's volume
// 0 while muted and 1 otherwise, and labels the button "取消静音" while muted, "静音" otherwise.
// "btnBack" closes the menu. "btnAbandon" gives the run up at once: "give_up_battle", the close
// (and its resume), then AbandonBattle, on which the battle panel ends the run. There is no
// confirmation step, so the template has no confirmation box.
#pragma once

#include "ui/UIBasePanel.h"

class UITextComp;

class UIBattleSettingsPanel : public UIBasePanel<> {
public:
    void Enable() override;
    void Disable() override;

    void OnMuteBtnClick();
    void OnAbandonBtnClick();

protected:
    bool IsBlackBg() const override { return true; }
    bool IsBgClose() const override { return false; }
    void InitProperties() override;

private:
    void RefreshMuteText();

    UITextComp* textMute = nullptr;
};
