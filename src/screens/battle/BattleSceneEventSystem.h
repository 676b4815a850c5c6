// The battle scene's link between the battle's string-bus events and its scrolling backdrop: it
// sets the world speed of the scene's WorldSpeedController (on its own node or the nearest above)
// and walks the shop's scene node in and out.
//
// While enabled it listens, at the lowest priority and letting every event go on:
// - "on_round_start": speed 5, acceleration -2.5 (the walk slows to the minimum as the fight
//   begins); "on_round_end": speed 5, acceleration 0 (a steady walk).
// - "on_open_shop" (an OpenShopEventArgs; any other payload is logged and ignored): the shop node
//   shows, the world runs at 10 for 2.3 s and then stops, and the payload's callback runs.
// - "on_close_shop": speed 10, acceleration 0; 2 s later OnShowBattleBtn(true) is broadcast and
//   the shop node hides, back at the position it had when this component woke.
// The shop node is a ScrollingObject, so it moves with the world and nothing else moves it. An
// arrival still under way when the shop closes stops the world at its end and runs its callback;
// the departure's broadcast and reset follow 2 s after the close. The steps end quietly if the
// scene goes away while they wait.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tasks/Task.h"

class MEventArgs;

namespace platform {
class WorldSpeedController;
}

namespace GameSystem {

class BattleSceneEventSystem : public platform::Behaviour {
public:
    static constexpr float kRoundSpeed = 5.0f;
    static constexpr float kRoundStartAcceleration = -2.5f;
    static constexpr float kShopSpeed = 10.0f;
    static constexpr float kShopInSeconds = 2.3f;
    static constexpr float kShopOutSeconds = 2.0f;

    platform::WeakRef<platform::GameObject> ShopObject;
    platform::Vector3 ShopInitPos;

    void VisitFields(platform::FieldVisitor& visitor) override;

    bool OnRoundStart(MEventArgs* args);
    bool OnRoundEnd(MEventArgs* args);
    bool OnOpenShop(MEventArgs* args);
    bool OnCloseShop(MEventArgs* args);

    // The controller whose speed the events set; null when the scene has none.
    platform::WorldSpeedController* World() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Task<> ShopMovein(std::function<void()> callback);
    platform::Task<> ShopMoveout();
    void SetWorld(float speed, float acceleration, bool keepAcceleration = false);

    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace GameSystem
