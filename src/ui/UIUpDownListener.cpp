/*
 * Attaches a listener to a node and forwards its press and release to two stored callbacks,
 * ignoring the pointer data.
 */
#include "ui/UIUpDownListener.h"

#include <utility>

#include "core/UIHelper.h"
#include "platform/base/Log.h"

UIUpDownListener* UIUpDownListener::Get(platform::GameObject* go, Callback onUp, Callback onDown) {
    if (go == nullptr) {
        platform::Log::Error("UIUpDownListener.Get: no node");
        return nullptr;
    }
    UIUpDownListener* listener = UIHelper::CheckComp<UIUpDownListener>(go);
    // The listener may come from an earlier Get, so passing a null callback here also removes the
    // old one.
    listener->onUp = std::move(onUp);
    listener->onDown = std::move(onDown);
    return listener;
}

void UIUpDownListener::OnPointerDown(platform::PointerEventData& data) {
    (void)data;
    if (onDown) onDown();
}

void UIUpDownListener::OnPointerUp(platform::PointerEventData& data) {
    (void)data;
    if (onUp) onUp();
}
