// The battle system's fight driver: the battlefield's life, the trigger hook and normal attacks.
#include <algorithm>
#include <exception>
#include <optional>

#include "battle/Battlefield.h"
#include "core/BattleEventTriggerArgs.h"
#include "core/MEventSystem.h"
#include "core/Observable.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Time.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/KelvaroUnit.h"

using Battle::PropertyId;

// Registration and removal both walk this one list, so a key added here is hooked and unhooked
// together.
const std::vector<const char*>& BattleSystem::TriggerKeys() {
    static const std::vector<const char*> keys = {
        "on_normal_attack", "on_hit",        "on_hp_increase",    "on_delay_1s",
        "on_round_start",   "on_target_die", "on_use_skill_card", "compose_card"};
    return keys;
}

// Takes the hooks that ClearBattlefield gives back: the frame callback, the inventory binding and
// one handler per trigger key. A hook added here needs its counterpart there.
void BattleSystem::InitBattlefield() {
    LoadRunDirectorModel();
    // A second opening without a close would leave the first one's hooks behind.
    ClearBattlefield();
    _battlefield = std::make_unique<::Battlefield>();
    Observable::OnUpdate.Add(Observable::Callback::Bind<&BattleSystem::OnFrame>(this));
    BindPlayerInventory();
    SkillCardCount = 0;
    IsEliteRoom = false;
    EliteRoomCount = 0;
    // ClearBattlefield builds this callback again from the same method and object instead of
    // storing it, so method, object, key and priority must stay the same in both places.
    const auto handler = IMEventSystem::CallBack::Bind<&BattleSystem::OnPlayerNormalAttackh>(this);
    for (const char* key : TriggerKeys())
        MEventSystem::getInstance().register_(key, handler, MEventSystem::PRIORITY_MIN);
    // RemoveItemData sets this once a side is empty and then reports no further ending, so a new
    // battlefield has to start with it cleared.
    _roundWoundUp = false;
}

// A null battlefield means there are no hooks to take back, so a repeated call does nothing. The
// frame callback goes first, before the battlefield it drives is dismantled.
void BattleSystem::ClearBattlefield() {
    if (_battlefield == nullptr)
        return;
    Observable::OnUpdate.Remove(Observable::Callback::Bind<&BattleSystem::OnFrame>(this));
    _battlefield->ClearUnits();
    // The battlefield goes before the units: taking back its rules may still write to them.
    _battlefield.reset();
    // The cells stay in DicCellData after the fight. Their links are cut before _units is emptied,
    // or they would go on pointing at units of a finished battle.
    for (auto& [camp, cells] : DicCellData) {
        for (const std::shared_ptr<CellData>& cell : cells) {
            if (cell != nullptr)
                cell->unit = nullptr;
        }
    }
    _units.clear();
    const auto handler = IMEventSystem::CallBack::Bind<&BattleSystem::OnPlayerNormalAttackh>(this);
    for (const char* key : TriggerKeys())
        MEventSystem::getInstance().unregister(key, handler, MEventSystem::PRIORITY_MIN);
    UnbindPlayerInventory();
    PlayerInventory = nullptr;
}

void BattleSystem::OnFrame() {
    if (_battlefield != nullptr)
        _battlefield->OnUpdate(platform::Time::DeltaTime());
}

// Serves all the trigger keys, not just normal attacks: which event happened is read from the
// payload's eventId. A payload of another type is ignored.
bool BattleSystem::OnPlayerNormalAttackh(MEventArgs* args) {
    auto* trigger = dynamic_cast<BattleEventTriggerArgs*>(args);
    if (trigger != nullptr && _battlefield != nullptr)
        _battlefield->OnTriggerBattleEvent(trigger->eventId, trigger->targetUnits);
    return false;
}

// The hero is whichever unit stands first in the player camp. It is looked up afresh on each call,
// and callers must expect null before the battlefield exists or once the camp is empty.
IUnit* BattleSystem::Player() const {
    if (_battlefield == nullptr)
        return nullptr;
    const std::vector<IUnit*> units = _battlefield->GetUnits(CampType::Player);
    return units.empty() ? nullptr : units.front();
}

// The index is compared with the Index of the unit's cell, not with its position in the camp's
// list, so it still fits after other units have left. Units that are not KelvaroUnit are passed
// over.
IUnit* BattleSystem::FindUnit(CampType camp, std::int32_t index) const {
    if (_battlefield == nullptr)
        return nullptr;
    for (IUnit* unit : _battlefield->GetUnits(camp)) {
        auto* ours = dynamic_cast<KelvaroUnit*>(unit);
        if (ours != nullptr && ours->CellData().Index == index)
            return ours;
    }
    return nullptr;
}

void BattleSystem::DeadUnit(CampType camp, std::int32_t index) {
    // FindUnit returns a unit only while a battlefield exists, so the call below needs no null
    // check of its own.
    if (IUnit* unit = FindUnit(camp, index))
        _battlefield->DeadUnit(unit);
}

float BattleSystem::GetPlayerRoleHp() const {
    IUnit* hero = Player();
    if (hero == nullptr)
        return 0.0f;
    // HP 30 of 120 gives 0.25. The divisor is held at 1 or more, so a maximum of 0 cannot cause a
    // division by zero.
    return hero->GetProperty(PropertyId::HP) /
           std::max(1.0f, hero->GetProperty(PropertyId::HP_MAX));
}

// Strikes once, announces the strike, then may strike again as an echo. Standard exceptions from
// any of these steps are logged here and do not reach the caller.
void BattleSystem::Attack(CampType attackerCamp, std::int32_t attackerIndex) {
    if (_battlefield == nullptr)
        return;
    try {
        IUnit* attacker = FindUnit(attackerCamp, attackerIndex);
        if (attacker == nullptr)
            return;
        // The battlefield's list holds only until its next attack: the echo needs these.
        const std::vector<IUnit*> targets = _battlefield->Attack(attacker, 100, 1);
        FireAttackEvent(attackerCamp, attacker, targets);
        // Handlers of the event just fired may have closed the battlefield, so it is tested again
        // before the echo, and once more after the echo's strike.
        if (_battlefield == nullptr)
            return;
        const float rate = attacker->GetProperty(PropertyId::ECHO_ATTACK_RATE);
        // The upper bound is exclusive, so r runs from 0 to 99. A rate of 25 passes for 0 to 24,
        // which is 25 chances in 100; a rate of 0 never passes and 100 always does.
        const std::int32_t r = platform::Random::Range(0, 100);
        if (rate > static_cast<float>(r)) {
            _battlefield->Attack(attacker, 100, 1);
            if (_battlefield != nullptr)
                FireAttackEvent(attackerCamp, attacker, targets);
        }
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("BattleSystem: an attack failed: ") + e.what());
    }
}

void BattleSystem::FireAttackEvent(CampType attackerCamp, IUnit* attacker,
                                   const std::vector<IUnit*>& targets) {
    // The two camps report from opposite sides. A player's strike names the attacker as subject
    // and the struck units as targets; an enemy's strike names the first struck unit as subject
    // and the attacker as target, and fires nothing if it struck nobody.
    if (attackerCamp == CampType::Player) {
        // No targets: the payload's own default, the attacker alone.
        BattleEventTriggerArgs args(
            "on_normal_attack", attacker, nullptr,
            targets.empty() ? std::nullopt : std::optional<std::vector<IUnit*>>(targets));
        // The payload lives on this stack frame, so a handler must not keep the pointer after it
        // returns.
        MEventSystem::getInstance().fire("on_normal_attack", &args);
    } else if (!targets.empty()) {
        BattleEventTriggerArgs args("on_hit", targets.front(), attacker,
                                    std::vector<IUnit*>{attacker});
        MEventSystem::getInstance().fire("on_hit", &args);
    }
}
