/*
 * Keeps an on/off state for a node and flips it at each click of the node's button. InitProperties
 * looks up the two look nodes and hooks OnClick to the button; the destructor unhooks the same
 * delegate through the weak _button. SetIsOn changes the state silently, while OnClick also
 * reports it.
 */
#include "ui/UIToggleComp.h"

#include "core/UIHelper.h"
#include "platform/base/Delegate.h"
#include "platform/ui/Button.h"

UIToggleComp::~UIToggleComp() {
    // The widget may outlive its wrapper; it must not call back into it.
    if (platform::Button* button = _button.Get()) {
        button->OnClick().RemoveListener(platform::Delegate<>::Bind<&UIToggleComp::OnClick>(this));
    }
}

void UIToggleComp::SetIsOn(bool isOn) {
    if (isChangeSprite) SetSpriteState(isOn);
    _isOn = isOn;
}

void UIToggleComp::SetSpriteState(bool isOn) {
    if (platform::GameObject* normal = goNormal.Get()) normal->SetActive(!isOn);
    if (platform::GameObject* select = goSelect.Get()) select->SetActive(isOn);
}

void UIToggleComp::InitProperties() {
    UIEngineComp<platform::Toggle>::InitProperties();
    goNormal = FindGameObject("Normal");
    goSelect = FindGameObject("Select");
    if (platform::GameObject* go = gameObject.Get()) {
        platform::Button* button = UIHelper::CheckComp<platform::Button>(go);
        // Clearing first keeps a repeated binding from adding OnClick twice, which would flip the
        // state back within one click.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(platform::Delegate<>::Bind<&UIToggleComp::OnClick>(this));
        _button = button;
    }
    if (isChangeSprite) SetSpriteState(false);
    _isOn = false;
}

void UIToggleComp::OnClick() {
    // The state flips before the callback runs, so IsOn() read inside it already gives the new
    // value.
    _isOn = !_isOn;
    if (isChangeSprite) SetSpriteState(_isOn);
    // A copy: the callback may replace itself.
    if (std::function<void(bool)> callback = onValueChanged) callback(_isOn);
}
