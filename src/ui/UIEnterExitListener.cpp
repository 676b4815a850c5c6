/*
 * Turns pointer enter and exit events into callbacks, with an optional wait before the enter.
 * OnPointerEnter either calls EnterAction directly or leaves it to a timer, and _showTimerId links
 * that timer to the paths that cancel it: exit and destruction.
 */
#include "ui/UIEnterExitListener.h"

#include <utility>

#include "core/Observable.h"
#include "core/UIHelper.h"
#include "platform/base/Log.h"

UIEnterExitListener* UIEnterExitListener::Get(platform::GameObject* go, Callback onEnter,
                                              Callback onExit, float delay) {
    if (go == nullptr) {
        platform::Log::Error("UIEnterExitListener.Get: no node");
        return nullptr;
    }
    UIEnterExitListener* listener = UIHelper::CheckComp<UIEnterExitListener>(go);
    listener->onEnter = std::move(onEnter);
    listener->onExit = std::move(onExit);
    listener->_delay = delay;
    return listener;
}

void UIEnterExitListener::OnPointerEnter(platform::PointerEventData& data) {
    // The event is copied because a delayed report runs after this call has returned.
    _data = data;
    if (_delay <= 0.0f) {
        EnterAction();
        return;
    }
    _showTimerId = Observable::Delay(
        _delay, Observable::Callback::Bind<&UIEnterExitListener::EnterAction>(this));
}

void UIEnterExitListener::OnPointerExit(platform::PointerEventData& data) {
    if (onExit) onExit(data);
    RemoveTimer();
}

void UIEnterExitListener::OnDestroy() { RemoveTimer(); }

void UIEnterExitListener::EnterAction() {
    if (onEnter) onEnter(_data);
    RemoveTimer();
}

void UIEnterExitListener::RemoveTimer() {
    // Zeroing the id makes repeated calls harmless, such as an exit followed by destruction.
    if (_showTimerId > 0) {
        Observable::RemoveTimer(_showTimerId);
        _showTimerId = 0;
    }
}
