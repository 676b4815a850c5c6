/*
 * Animates the scale of a panel's box, with an optional action at the end.
 */
#include "ui/UIBasePanel.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/tween/Tweens.h"

void UIBasePanel<void>::TweenScale(platform::RectTransform* item, float scaleValue, float time,
                                   std::function<void()> action) {
    // Without a box no tween starts and action is not run, so callers cannot rely on it here.
    if (item == nullptr) {
        platform::Log::Warning("panel " + std::to_string(static_cast<int>(PanelType)) +
                               ": no box to scale");
        return;
    }
    platform::Tween tween = platform::Tweens::ScaleTo(*item, scaleValue, time);
    tween.SetEase(platform::Ease::OutBack);
    if (action) tween.OnComplete(std::move(action));
}
