// The toast (BlueLightTips, Top layer): a one-line notice that hides itself duration seconds of
// game time after its last refresh, so a new notice while it shows replaces the text and starts
// the count again. It has no background, no box and no closing animation: touches outside its
// own image reach what lies behind it. Hiding it by any path removes its pending timer. Opened
// through UISystem::ShowTips.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/BlueLightTipsInfo.h"
#include "ui/UIBasePanel.h"

class UITextComp;

class BlueLightTipsPanel : public UIBasePanel<std::shared_ptr<BlueLightTipsInfo>> {
public:
    void OnRefresh() override;
    void Disable() override;

protected:
    bool IsBgClose() const override { return false; }
    bool IsBlackBg() const override { return false; }
    void InitProperties() override;

private:
    UITextComp* _textContent = nullptr;
    int64_t _timerId = 0;
};
