/*
 * Fills the message box from arg and grows it from scale 0; either button runs its callback and
 * then closes the panel, unless that callback has refreshed the box with another message.
 */
#include "ui/UIMsgBoxPanel.h"

#include "core/AudioHelper.h"
#include "platform/tween/Tweens.h"
#include "ui/UIButtonComp.h"
#include "ui/UITextComp.h"

namespace {

constexpr const char* kSureName = "确定";
constexpr const char* kCancelName = "取消";

}  // namespace

void UIMsgBoxPanel::InitProperties() {
    BgItem = FindRectTransform("Box");
    // Starts the box collapsed, so that the first refresh has a scale to grow from.
    TweenScale(BgItem.Get(), 0, 0, nullptr);
    _textComp = AddTextComp("Box/Content");
    _sureComp = AddTextComp("Box/Sure/Text");
    _cancelComp = AddTextComp("Box/Cancel/Text");
    _sureBtn = AddButtonComp("Box/Sure", [this] { OnClickSureBtn(); });
    _cancelBtn = AddButtonComp("Box/Cancel", [this] { OnClickCancelBtn(); });
}

void UIMsgBoxPanel::OnRefresh() {
    if (!arg) return;
    ++_refreshCount;
    // A box still shrinking from the last close must not hide this message.
    if (platform::RectTransform* box = BgItem.Get()) platform::Tweens::KillTweensOf(*box);
    TweenScale(BgItem.Get(), 1, kBoxTweenSeconds, nullptr);
    if (_textComp != nullptr) _textComp->SetText(arg->content);
    if (_cancelBtn != nullptr) _cancelBtn->SetActive(arg->isShowCancelButton);
    if (_sureBtn != nullptr) {
        if (platform::RectTransform* rect = _sureBtn->rectTransform.Get()) {
            // Set on every refresh, since an earlier message may have left the button in the other
            // place.
            rect->SetAnchoredPosition({arg->isShowCancelButton ? kSureX : 0.0f, kButtonY});
        }
    }
    if (_sureComp != nullptr) {
        _sureComp->SetText(arg->sureBtnName.empty() ? kSureName : arg->sureBtnName);
    }
    if (_cancelComp != nullptr) {
        _cancelComp->SetText(arg->cancelBtnName.empty() ? kCancelName : arg->cancelBtnName);
    }
}

void UIMsgBoxPanel::OnClickSureBtn() {
    // The conditional yields a copy of the callback, so it stays alive while running even if it
    // replaces arg; without arg the click just closes.
    RunThenClose(arg ? arg->onSureCallback : nullptr);
}

void UIMsgBoxPanel::OnClickCancelBtn() {
    RunThenClose(arg ? arg->onCancelCallback : nullptr);
}

void UIMsgBoxPanel::RunThenClose(const std::function<void()>& callback) {
    // If the count is 3 and the callback shows a new message at once, OnRefresh makes it 4 and the
    // box stays open.
    const uint64_t refreshes = _refreshCount;
    if (callback) callback();
    if (_refreshCount == refreshes) OnClickClose();
}

void UIMsgBoxPanel::OnClickClose() {
    UIBasePanel::OnClickClose();
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
}
