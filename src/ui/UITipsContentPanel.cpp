/*
 * Binds the dialog's box, labels and close button, then fills the labels from arg and grows the
 * box at each refresh. InitProperties has to run before OnRefresh, because it sets BgItem and the
 * label pointers used there.
 */
#include "ui/UITipsContentPanel.h"

#include "core/AudioHelper.h"
#include "core/LanguageExtension.h"
#include "ui/UIButtonComp.h"
#include "ui/UITextComp.h"

void UITipsContentPanel::InitProperties() {
    BgItem = FindRectTransform("Box");
    // The zero duration asks for scale 0 without a visible shrink, so the first refresh grows the
    // box from nothing.
    TweenScale(BgItem.Get(), 0, 0, nullptr);
    _titleComp = AddTextComp("Box/Title");
    _contentComp = AddTextComp("Box/Content");
    _closeBtnTextComp = AddTextComp("Box/CloseBtn/Text");
    AddButtonComp("Box/CloseBtn", [this] { OnClickClose(); });
}

void UITipsContentPanel::OnRefresh() {
    TweenScale(BgItem.Get(), 1, kBoxTweenSeconds, nullptr);
    if (_titleComp != nullptr) _titleComp->SetText(LanguageExtension::ToLanguage(arg.title));
    if (_contentComp != nullptr) _contentComp->SetText(LanguageExtension::ToLanguage(arg.content));
    if (_closeBtnTextComp != nullptr) {
        _closeBtnTextComp->SetText(LanguageExtension::ToLanguage(arg.closeContent));
    }
}

void UITipsContentPanel::OnClickClose() {
    UIBasePanel::OnClickClose();
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
}
