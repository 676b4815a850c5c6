// The rest room: on arrival it offers one of three gifts (a level for every hero skill, 300 to
// 600 gold, or 3 to 5 gene points); taking one leaves the room. Entering it restores a fifth of
// the hero's HP and MP.
#pragma once

#include <functional>
#include <memory>

#include "ui/UIBaseView.h"

class RecoverView : public UIBaseView {
public:
    static constexpr const char* kFigurePath = "Prefab/Effect/RecoverSpine";

    void Setting(std::function<void()> callback);
    void OnArrived();
    void OnSkillUpgradeBtn();
    void OnGoldBtn();
    void OnInheritedBtn();

protected:
    void InitProperties() override;

private:
    void Leave();

    platform::WeakRef<platform::GameObject> _eventView;
    std::function<void()> _action;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};
