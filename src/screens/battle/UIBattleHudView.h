// The floating-number view on the battle panel's "HudView": each Show takes a number from the
// item pool of "Prefab/UI/Battle/Item/UIHudTextItem" under this node, draws it above its
// siblings, plays it (HudText) and gives it back to the pool. Many run at once, each on its own
// item; a template the pool cannot make shows nothing.
#pragma once

#include <memory>

#include "battle/DamageInfo.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Task.h"
#include "screens/battle/BaseView.h"

class UIBattleHudView : public BaseView {
public:
    static constexpr const char* kItemPath = "Prefab/UI/Battle/Item/UIHudTextItem";

    platform::Task<> Show(DamageInfo dmgInfo, platform::Transform* unitTransform);
    // Numbers playing now.
    int Playing() const { return _playing; }

private:
    int _playing = 0;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
