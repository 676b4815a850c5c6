// The explanation dialog (TipsContent, Top layer): a title, a longer text and a close button over
// a black background that does nothing when clicked. Every text goes through
// LanguageExtension::ToLanguage; the info's type changes nothing on screen. Its box ("Box")
// starts collapsed, grows in 0.3 s at every refresh and shrinks in 0.3 s before it closes; the
// close plays "ClickBtn" at once.
#pragma once

#include "ui/TipsContentInfo.h"
#include "ui/UIBasePanel.h"

class UITextComp;

class UITipsContentPanel : public UIBasePanel<TipsContentInfo> {
public:
    void OnRefresh() override;

protected:
    void InitProperties() override;
    void OnClickClose() override;

private:
    UITextComp* _contentComp = nullptr;
    UITextComp* _closeBtnTextComp = nullptr;
    UITextComp* _titleComp = nullptr;
};
