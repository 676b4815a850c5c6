// One tab button with a normal and a selected look: the child nodes "Normal" and "Select" of its
// node, each optional. A click on the node (its button widget, added when missing) flips IsOn,
// shows the new look when isChangeSprite is set, and reports the new state to onValueChanged.
// Binding clears every listener the button got at run time, shows the normal look (when
// isChangeSprite is set) and starts off. The node's toggle widget is found but not used.
#pragma once

#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "ui/UIEngineComp.h"

class UIToggleComp : public UIEngineComp<platform::Toggle> {
public:
    std::function<void(bool)> onValueChanged;
    // The toggle switches its own looks; a tab row clears it to drive them itself.
    bool isChangeSprite = true;

    ~UIToggleComp() override;

    bool IsOn() const { return _isOn; }
    // The matching look (when isChangeSprite is set), then the state; no callback.
    void SetIsOn(bool isOn);
    // "Normal" shown when off, "Select" when on, each when present.
    void SetSpriteState(bool isOn);
    void SetEvent(std::function<void(bool)> callback) { onValueChanged = std::move(callback); }

protected:
    void InitProperties() override;

private:
    void OnClick();

    platform::WeakRef<platform::GameObject> goNormal;
    platform::WeakRef<platform::GameObject> goSelect;
    platform::WeakRef<platform::Button> _button;
    bool _isOn = false;
};
