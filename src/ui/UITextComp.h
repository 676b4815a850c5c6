// The wrapper of a node's text label: texts, colours, sizes and the label's tweens.
//
// - SetText(int) writes the integer in decimal without grouping.
// - SetTextK shortens numbers of 1000 and above to thousands with "k" (1000 -> "1k",
//   1500 -> "1.5k", 12345 -> "12.345k"); anything below 1000, negative numbers included, is
//   written in full. Numbers use the general float form. With a delay above 0 the text is typed
//   in over that time (TweenText), otherwise set at once.
// - TweenText types the new text in over the current one, rich-text tags kept whole, and runs
//   the action (when given) once it completes.
// Without a label on the node every operation logs a warning and does nothing (tweens come back
// empty).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/assets/Font.h"
#include "platform/base/Color.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "ui/UIEngineComp.h"

class UITextComp : public UIEngineComp<platform::Text> {
public:
    // The label's text; empty without a label.
    std::string text() const;
    platform::Color color() const;
    void SetColor(platform::Color value);
    // The font size.
    void SetSize(int value);
    void SetFont(std::shared_ptr<const platform::Font> value);

    void SetText(std::string content);
    void SetText(int content);
    platform::Tween TweenText(std::string content, float time,
                              std::function<void()> action = nullptr);
    platform::Tween TweenColor(platform::Color endColor, float time);
    platform::Tween TweenFade(float endValue, float duration);
    // The label node's local scale becomes (value, value, value).
    void SetScale(float value);
    void SetTextK(int num, float delayTime);
    void SetTextK(float num, float delayTime);

private:
    void ShowText(std::string content, float delayTime);
};
