// The message box (MsgBox, Top layer): a message with a confirm button and an optional cancel
// button over a black background; a click on the background closes it too, without either
// callback. Opened through UISystem::ShowMsgBox.
//
// Its box ("Box") starts collapsed, grows in 0.3 s at every refresh and shrinks in 0.3 s before
// the box closes; every close plays "ClickBtn" at once. A button runs its callback and then
// closes the box, unless the callback opened the box again: then the new message stays, and a
// shrink still running is stopped by the refresh. Without an argument a refresh does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/UIBasePanel.h"
#include "ui/UIMsgBoxInfo.h"

class UIButtonComp;
class UITextComp;

class UIMsgBoxPanel : public UIBasePanel<std::shared_ptr<UIMsgBoxInfo>> {
public:
    static constexpr float kSureX = -135.0f;
    static constexpr float kButtonY = 100.0f;

    void OnRefresh() override;

protected:
    bool IsBgClose() const override { return true; }
    void InitProperties() override;
    void OnClickClose() override;

private:
    void OnClickSureBtn();
    void OnClickCancelBtn();
    void RunThenClose(const std::function<void()>& callback);

    UITextComp* _textComp = nullptr;
    UITextComp* _sureComp = nullptr;
    UITextComp* _cancelComp = nullptr;
    UIButtonComp* _sureBtn = nullptr;
    UIButtonComp* _cancelBtn = nullptr;
    // Counts refreshes, so a button can tell whether its callback opened the box again.
    uint64_t _refreshCount = 0;
};
