// The base of every screen of the game: UIBasePanel<> for a panel without an argument,
// UIBasePanel<T> for one that takes an argument of type T (a pointer, an integer, a text or a
// record copied by value). The argument stays from one opening to the next until it is set again.
//
// The box convention: a panel with a box stores it in BgItem and collapses it in InitProperties
// (TweenScale(BgItem, 0, 0, nullptr)), grows it at the start of OnRefresh
// (TweenScale(BgItem, 1, 0.3, nullptr)), and OnClickClose shrinks it again before closing.
#pragma once

#include <functional>
#include <utility>

#include "platform/scene/RectTransform.h"
#include "ui/IUIPanel.h"
#include "ui/UIPanel.h"

template <typename T = void>
class UIBasePanel;

template <>
class UIBasePanel<void> : public UIPanel {
protected:
    // Scales the rectangle to (scaleValue, scaleValue, scaleValue) over time seconds with out-back
    // easing (a time of 0 jumps there), then runs action when one is given.
    void TweenScale(platform::RectTransform* item, float scaleValue, float time,
                    std::function<void()> action);
};

template <typename T>
class UIBasePanel : public UIBasePanel<void>, public virtual IUIPanel<T> {
public:
    T arg{};

    T GetArg() const override { return arg; }
    void SetArg(T value) override { arg = std::move(value); }
};
