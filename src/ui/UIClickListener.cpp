/*
 * Turns pointer presses and clicks on a node into debounced taps: the press stores its time, and
 * the click is checked against it.
 */
#include "ui/UIClickListener.h"

#include <utility>

#include "core/UIHelper.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace {

float Now() { return static_cast<float>(platform::Time::GameTime()); }

}  // namespace

UIClickListener* UIClickListener::Get(platform::GameObject* go, Callback onClick) {
    if (go == nullptr) {
        platform::Log::Error("UIClickListener.Get: no node");
        return nullptr;
    }
    UIClickListener* listener = UIHelper::CheckComp<UIClickListener>(go);
    listener->onClick = std::move(onClick);
    return listener;
}

void UIClickListener::OnPointerDown(platform::PointerEventData& data) {
    (void)data;
    pointerDownTime = Now();
}

void UIClickListener::OnPointerClick(platform::PointerEventData& data) {
    float now = Now();
    // A press at 3.0 s with its click at 3.5 s lasted too long and is dropped, leaving
    // lastClickTime unchanged.
    if (now - pointerDownTime > kMaxPressSeconds) return;
    if (now - lastClickTime < kDebounceSeconds) return;
    lastClickTime = now;
    if (onClick) onClick(data);
}
