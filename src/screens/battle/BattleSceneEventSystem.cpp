/*
 * Turns string-bus events into speeds of the scrolling world. The round handlers set the speed and
 * return; the shop handlers start a coroutine, forget it and return at once, so the rest of a
 * visit happens after a delay. Speed changes go through SetWorld, which looks the controller up
 * afresh. What is used after a wait depends on the _alive token, because the component may be
 * destroyed meanwhile.
 */
#include "screens/battle/BattleSceneEventSystem.h"

#include <utility>

#include "core/EventDispatcher.h"
#include "core/EventsType.h"
#include "core/MEventSystem.h"
#include "core/OpenShopEventArgs.h"
#include "platform/backdrop/WorldSpeedController.h"
#include "platform/base/Log.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Delay.h"

namespace GameSystem {

namespace {

using Handler = MEventSystem::CallBack;

}  // namespace

void BattleSceneEventSystem::VisitFields(platform::FieldVisitor& v) {
    v.Reference("ShopObject", ShopObject);
}

void BattleSceneEventSystem::Awake() {
    // Read before a shop visit can shift the node, since ShopMoveout puts it back here for the
    // next one.
    if (platform::GameObject* shop = ShopObject.Get()) ShopInitPos = shop->GetTransform().LocalPosition();
}

void BattleSceneEventSystem::OnEnable() {
    MEventSystem& bus = MEventSystem::getInstance();
    bus.register_("on_round_start", Handler::Bind<&BattleSceneEventSystem::OnRoundStart>(this), MEventSystem::PRIORITY_MIN);
    bus.register_("on_round_end", Handler::Bind<&BattleSceneEventSystem::OnRoundEnd>(this), MEventSystem::PRIORITY_MIN);
    bus.register_("on_open_shop", Handler::Bind<&BattleSceneEventSystem::OnOpenShop>(this), MEventSystem::PRIORITY_MIN);
    bus.register_("on_close_shop", Handler::Bind<&BattleSceneEventSystem::OnCloseShop>(this), MEventSystem::PRIORITY_MIN);
}

void BattleSceneEventSystem::OnDisable() {
    MEventSystem& bus = MEventSystem::getInstance();
    // Method, object and priority repeat those of OnEnable; an event added there needs its
    // matching line here.
    bus.unregister("on_round_start", Handler::Bind<&BattleSceneEventSystem::OnRoundStart>(this), MEventSystem::PRIORITY_MIN);
    bus.unregister("on_round_end", Handler::Bind<&BattleSceneEventSystem::OnRoundEnd>(this), MEventSystem::PRIORITY_MIN);
    bus.unregister("on_open_shop", Handler::Bind<&BattleSceneEventSystem::OnOpenShop>(this), MEventSystem::PRIORITY_MIN);
    bus.unregister("on_close_shop", Handler::Bind<&BattleSceneEventSystem::OnCloseShop>(this), MEventSystem::PRIORITY_MIN);
}

platform::WorldSpeedController* BattleSceneEventSystem::World() const {
    for (const platform::Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        if (auto* world = t->GetGameObject().GetComponent<platform::WorldSpeedController>()) return world;
    }
    return nullptr;
}

void BattleSceneEventSystem::SetWorld(float speed, float acceleration, bool keepAcceleration) {
    platform::WorldSpeedController* world = World();
    if (world == nullptr) {
        platform::Log::Warning("BattleSceneEventSystem: the scene has no world-speed controller");
        return;
    }
    world->SetSpeed(speed);
    // With keepAcceleration the acceleration argument is ignored and the controller keeps its own,
    // for example the 0 set by OnRoundEnd.
    if (!keepAcceleration) world->SetAcceleration(acceleration);
}

bool BattleSceneEventSystem::OnRoundStart(MEventArgs*) {
    SetWorld(kRoundSpeed, kRoundStartAcceleration);
    return false;
}

bool BattleSceneEventSystem::OnRoundEnd(MEventArgs*) {
    SetWorld(kRoundSpeed, 0.0f);
    return false;
}

bool BattleSceneEventSystem::OnOpenShop(MEventArgs* args) {
    // A null args also casts to null, so an event without a payload takes the error path too.
    auto* shop = dynamic_cast<OpenShopEventArgs*>(args);
    if (shop == nullptr) {
        platform::Log::Error("BattleSceneEventSystem: \"on_open_shop\" without an OpenShopEventArgs");
        return false;
    }
    if (platform::GameObject* node = ShopObject.Get()) node->SetActive(true);
    // The callback is copied into the coroutine, which goes on after this handler has returned.
    ShopMovein(shop->ShowEndCallback).Forget();
    return false;
}

bool BattleSceneEventSystem::OnCloseShop(MEventArgs*) {
    ShopMoveout().Forget();
    return false;
}

platform::Task<> BattleSceneEventSystem::ShopMovein(std::function<void()> callback) {
    // Taken before the wait: afterwards this may be dangling, and only the local token can tell.
    std::weak_ptr<char> alive = _alive;
    SetWorld(kShopSpeed, 0.0f, true);
    co_await platform::Delay(kShopInSeconds);
    if (alive.expired()) co_return;
    SetWorld(0.0f, 0.0f, true);
    // The callback lives in the coroutine, and no member is touched after it, so it may destroy
    // this component.
    if (callback) callback();
}

platform::Task<> BattleSceneEventSystem::ShopMoveout() {
    std::weak_ptr<char> alive = _alive;
    SetWorld(kShopSpeed, 0.0f);
    co_await platform::Delay(kShopOutSeconds);
    if (alive.expired()) co_return;
    EventDispatcher::Broadcast<EventsType::OnShowBattleBtn>(true);
    // A listener of the broadcast may have destroyed this component, hence the second check before
    // ShopObject is read.
    if (alive.expired()) co_return;
    if (platform::GameObject* node = ShopObject.Get()) {
        node->SetActive(false);
        // Undoes the distance the node has scrolled, so the next visit starts from the same place.
        // The world speed is left at kShopSpeed for a later event to change.
        node->GetTransform().SetLocalPosition(ShopInitPos);
    }
}

}  // namespace GameSystem
