/*
 * Stamps the game time at pointer down, checks it against the hold time on each update and clears
 * it at pointer up; isCalled carries over to the release that the hold time was reached.
 */
#include "ui/UILongPressListener.h"

#include <utility>

#include "core/UIHelper.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace {

float Now() { return static_cast<float>(platform::Time::GameTime()); }

}  // namespace

UILongPressListener* UILongPressListener::Get(platform::GameObject* go, Callback onLongPress,
                                              float time, int32_t mode) {
    if (go == nullptr) {
        platform::Log::Error("UILongPressListener.Get: no node");
        return nullptr;
    }
    UILongPressListener* listener = UIHelper::CheckComp<UILongPressListener>(go);
    listener->onLongPress = std::move(onLongPress);
    listener->time = time;
    listener->mode = mode;
    return listener;
}

void UILongPressListener::OnPointerDown(platform::PointerEventData& data) {
    (void)data;
    isCalled = false;
    _downTime = Now();
}

void UILongPressListener::Update() {
    // Pressed at 10.0 with time 0.5, this returns until 10.5; a stamp of 0 means no press is
    // timed.
    if (_downTime <= 0.0f || Now() < _downTime + time) return;
    // isCalled stays set after the stamp is cleared, so the release still reports false.
    if (mode == 1) _downTime = 0.0f;
    isCalled = true;
    if (onLongPress) onLongPress(true);
}

void UILongPressListener::OnPointerUp(platform::PointerEventData& data) {
    (void)data;
    _downTime = 0.0f;
    if (isCalled && onLongPress) onLongPress(false);
}
