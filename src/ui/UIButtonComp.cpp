/*
 * Connects a button widget's click event to one replaceable action. InitProperties subscribes
 * OnClickButton to the widget, each click passes the debounce there before onClick runs, and the
 * destructor takes the subscription back.
 */
#include "ui/UIButtonComp.h"

#include "core/UIHelper.h"
#include "platform/base/Delegate.h"
#include "platform/scene/Time.h"

using platform::Button;

UIButtonComp::~UIButtonComp() {
    // The widget may outlive its wrapper; it must not call back into it.
    if (Button* button = _engineComp.Get()) {
        button->OnClick().RemoveListener(
            platform::Delegate<>::Bind<&UIButtonComp::OnClickButton>(this));
    }
}

void UIButtonComp::InitProperties() {
    UIEngineComp<Button>::InitProperties();
    Button* button = _engineComp.Get();
    if (button == nullptr) return;
    // A wrapper bound again to the widget it already holds subscribes once.
    const auto handler = platform::Delegate<>::Bind<&UIButtonComp::OnClickButton>(this);
    // Works because a delegate bound to the same object and method matches the earlier one.
    button->OnClick().RemoveListener(handler);
    button->OnClick().AddListener(handler);
}

bool UIButtonComp::enable() const {
    const Button* button = _engineComp.Get();
    return button != nullptr && button->Enabled();
}

void UIButtonComp::SetEnable(bool value) {
    if (Button* button = Require("enable")) button->SetEnabled(value);
}

bool UIButtonComp::interactable() const { return enable(); }

void UIButtonComp::SetInteractable(bool value) {
    Button* button = Require("interactable");
    if (button == nullptr) return;
    button->SetEnabled(value);
    UIHelper::SetGray(&button->GetGameObject(), !value);
}

void UIButtonComp::SetInteractableClick(bool value) {
    isChangeColor = value;
    // Greys the bound node without asking for a widget, and leaves the widget's enabled flag
    // alone.
    if (platform::GameObject* go = gameObject.Get()) UIHelper::SetGray(go, !value);
}

void UIButtonComp::OnClickButton() {
    const float now = static_cast<float>(platform::Time::GameTime());
    // After a click accepted at 2.0 s, one at 2.25 s is dropped and one at 2.5 s passes.
    if (now - lastClickTime < kClickInterval) return;
    // Stamped before the action runs, so a click raised from inside the action is dropped.
    lastClickTime = now;
    // A copy: the action may replace itself.
    if (std::function<void()> action = onClick) action();
}
