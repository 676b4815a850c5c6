// The room-figure view on the battle panel's "Pos": figures such as the relic spirit slide in
// from the right. At most one figure per resource path.
//
// - Show(path, onPlayCompleted): a path already shown logs "已存在相同的npc: <path>"; a path
//   without a template logs "找不到对应的npc预制体: <path>"; neither calls back. Otherwise the
//   figure is made under this node at anchored (700, -90) and moves its x to 200 in 1 s, then
//   onPlayCompleted runs; OnMoveBg false is broadcast as the move starts.
// - Hide(path, isClear): the figure of that path is destroyed; an unknown path does nothing.
// - Clear: every figure goes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "screens/battle/BaseView.h"

class BattleNpcAnimator : public BaseView {
public:
    static constexpr float kStartX = 700.0f;
    static constexpr float kStartY = -90.0f;
    static constexpr float kEndX = 200.0f;
    static constexpr float kMoveSeconds = 1.0f;

    void Show(const std::string& path, std::function<void()> onPlayCompleted);
    void Hide(const std::string& path, bool isClear);
    void Clear();

    // The figure shown for a path, or null.
    platform::GameObject* Figure(const std::string& path) const;

private:
    std::map<std::string, platform::WeakRef<platform::GameObject>> _npcs;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
