// The debug build's key to the battle actions: F12 shows or hides the debug panel over the
// interface (made on first use from its template).
#pragma once

#include <memory>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

class BattleDebugPanel;

class BattleDebugWindow : public platform::Behaviour {
public:
    void Update() override;
    void Toggle();
    platform::GameObject* PanelNode() const { return _node.Get(); }

private:
    platform::WeakRef<platform::GameObject> _node;
    std::shared_ptr<BattleDebugPanel> _panel;
};
