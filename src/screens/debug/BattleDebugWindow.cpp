/*
 * Polls F12 each frame and flips the debug panel, which is built under the UI canvas on the first
 * press and afterwards switched between active and inactive.
 */
#include "screens/debug/BattleDebugWindow.h"

#include "platform/scene/Input.h"
#include "platform/scene/KeyCode.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/ui/Canvas.h"
#include "screens/debug/BattleDebugPanel.h"
#include "ui/UIRoot.h"

void BattleDebugWindow::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::F12))
        Toggle();
}

void BattleDebugWindow::Toggle() {
    if (platform::GameObject* node = _node.Get()) {
        node->SetActive(!node->ActiveSelf());
        return;
    }
    platform::Canvas* canvas = UIRoot::UICanvas();
    if (canvas == nullptr)
        return;
    platform::GameObject* node =
        platform::NodeTemplate::Instantiate(BattleDebugPanel::kTemplate, &canvas->GetGameObject());
    if (node == nullptr)
        return;
    // The node is held weakly while _panel owns the component, which is bound by Awake before
    // Enable.
    _node = node;
    _panel = std::make_shared<BattleDebugPanel>();
    _panel->Awake(node);
    _panel->Enable();
}
