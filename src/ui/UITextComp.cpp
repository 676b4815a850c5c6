/*
 * Forwards text, colour, size, font and tween requests to the label held by _engineComp. Setters
 * and tweens fetch the label through Require, passing a name for the operation, and skip the work
 * when it returns null; the two getters read _engineComp directly and fall back to a default. Both
 * SetTextK overloads format a number first and hand the string to ShowText, which picks TweenText
 * or SetText.
 */
#include "ui/UITextComp.h"

#include <utility>

#include "core/CompositeFormat.h"
#include "platform/tween/Tweens.h"

using platform::Color;
using platform::Text;
using platform::Tween;

namespace {

// The division is done in float and its fraction is kept, so 1500 becomes 1.5 and then "1.5k".
std::string Thousands(float num) {
    const FormatArg args[] = {FormatArg(num / 1000.0f)};
    return CompositeFormat::Format("{0}k", args);
}

std::string General(float num) {
    const FormatArg args[] = {FormatArg(num)};
    return CompositeFormat::Format("{0}", args);
}

}  // namespace

std::string UITextComp::text() const {
    const Text* label = _engineComp.Get();
    return label == nullptr ? std::string() : label->GetText();
}

Color UITextComp::color() const {
    const Text* label = _engineComp.Get();
    return label == nullptr ? Color::White() : label->GetColor();
}

void UITextComp::SetColor(Color value) {
    if (Text* label = Require("color")) label->SetColor(value);
}

void UITextComp::SetSize(int value) {
    if (Text* label = Require("Size")) label->SetFontSize(value);
}

void UITextComp::SetFont(std::shared_ptr<const platform::Font> value) {
    if (Text* label = Require("font")) label->SetFont(std::move(value));
}

void UITextComp::SetText(std::string content) {
    if (Text* label = Require("SetText")) label->SetText(std::move(content));
}

void UITextComp::SetText(int content) { SetText(std::to_string(content)); }

Tween UITextComp::TweenText(std::string content, float time, std::function<void()> action) {
    Text* label = Require("TweenText");
    // Without a label the action is dropped and never called, so a caller must not wait for it.
    if (label == nullptr) return {};
    Tween tween = platform::Tweens::TextTo(*label, std::move(content), time);
    if (action) tween.OnComplete(std::move(action));
    return tween;
}

Tween UITextComp::TweenColor(Color endColor, float time) {
    Text* label = Require("TweenColor");
    if (label == nullptr) return {};
    return platform::Tweens::ColorTo(*label, endColor, time);
}

Tween UITextComp::TweenFade(float endValue, float duration) {
    Text* label = Require("TweenFade");
    if (label == nullptr) return {};
    return platform::Tweens::FadeTo(*label, endValue, duration);
}

void UITextComp::SetScale(float value) {
    if (Text* label = Require("SetScale")) {
        label->GetTransform().SetLocalScale({value, value, value});
    }
}

void UITextComp::SetTextK(int num, float delayTime) {
    // Below 1000 the integer is printed directly, so -5000 stays "-5000". From 1000 up it passes
    // through float, which holds every integer exactly only up to 16777216.
    ShowText(num < 1000 ? std::to_string(num) : Thousands(static_cast<float>(num)), delayTime);
}

void UITextComp::SetTextK(float num, float delayTime) {
    ShowText(num >= 1000.0f ? Thousands(num) : General(num), delayTime);
}

void UITextComp::ShowText(std::string content, float delayTime) {
    // A zero or negative delay takes the immediate path and creates no tween.
    if (delayTime > 0.0f) {
        TweenText(std::move(content), delayTime);
    } else {
        SetText(std::move(content));
    }
}
