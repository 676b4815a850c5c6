// The battle system, the first system of the start-up's third group (Global::BattleSys). Its
// constructor reads the monster rows through Global::Cfg, so the configuration system must be
// registered, with its tables loaded, before it is created.
//
// AddRoleAttributes(type, value) adds the value to the hero record's field of the attribute
// type (RoleAttributeTable; the int fields take the floor), RemoveRoleAttributes subtracts it;
// an unknown type, or no hero, changes nothing.
//
// The fight: InitBattlefield makes the battlefield the frame loop ticks and hooks the string-bus
// battle triggers to the units' passives; ClearBattlefield undoes it. Every unit made here lives
// until ClearBattlefield has cleared the battlefield's units, so nothing the engine or a cell
// still points at is freed under it; a replaced wave's units leave the battlefield and its rules.
// Attack turns one normal attack (and its echo) into "on_normal_attack" or "on_hit"; its errors
// are logged, never raised to the caller.
//
// The save system reaches the hero's stats through this system (IHeroStatsSource): the stream it
// stores leaves out what installed rules hold on the hero, as the role record does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/CampType.h"
#include "core/BaseSystem.h"
#include "data/IHeroStatsSource.h"

class Battlefield;
class CellData;
class IChangeSkill;
class IUnit;
class KelvaroUnit;
class MEventArgs;

namespace QuarnConfig {
class Monster;
}  // namespace QuarnConfig

class BattleSystem : public BaseSystem, public IHeroStatsSource {
public:
    BattleSystem();
    ~BattleSystem() override;
    BattleSystem(const BattleSystem&) = delete;
    BattleSystem& operator=(const BattleSystem&) = delete;

    void AddRoleAttributes(std::int32_t type, float value);
    void RemoveRoleAttributes(std::int32_t type, float value);

    // --- The fight ------------------------------------------------------------------------------

    // The string-bus keys the units' passives hear, in registration order.
    static const std::vector<const char*>& TriggerKeys();

    void InitBattlefield();
    // Step 1 of a battlefield's set-up: the run director's model (BattleSystemDirector.cpp).
    void LoadRunDirectorModel();
    void ClearBattlefield();
    // None outside an opening of the battle screen.
    ::Battlefield* Battlefield() const { return _battlefield.get(); }

    // The first unit of the Player camp; none without a battlefield or hero.
    IUnit* Player() const;
    // Among the camp's units, the first of ours standing in that cell; dead units have left their
    // camp and are never found.
    IUnit* FindUnit(CampType camp, std::int32_t index) const;
    void DeadUnit(CampType camp, std::int32_t index);
    // The hero's HP / max(1, HP_MAX); 0 without a hero.
    float GetPlayerRoleHp() const;
    void Attack(CampType attackerCamp, std::int32_t attackerIndex);

    // --- Cells and units ------------------------------------------------------------------------

    void RefreshCellData(std::int32_t id, std::shared_ptr<CellData> data, std::int32_t index,
                         bool isInit);
    void AddItemData(std::int32_t id, std::shared_ptr<CellData> data);
    void RefreshItemData(std::int32_t id, std::shared_ptr<CellData> data, std::int32_t index);
    void ResetUnits(CampType type);

    // --- The save system's view of the hero -----------------------------------------------------

    bool HasBattlefield() const override { return _battlefield != nullptr; }
    platform::StatSet* KelvaroHeroStats() override;
    std::vector<std::uint8_t> SaveHeroStats(platform::StatSet& stats) override;

    // --- Run state ------------------------------------------------------------------------------

    // The cells of each camp by camp number (1 Player, 2 Enemy), five each in index order.
    std::unordered_map<std::int32_t, std::vector<std::shared_ptr<CellData>>> DicCellData;
    // The skill bar while it is shown; held for the dialogs, never called here.
    IChangeSkill* ChangeSkill = nullptr;
    // Called with the camp left without units; set by the battle screen.
    std::function<void(CampType)> onRoundEnd;
    bool IsEliteRoom = false;
    std::int32_t EliteRoomCount = 0;
    std::int32_t SkillCardCount = 0;

private:
    void OnFrame();
    bool OnPlayerNormalAttackh(MEventArgs* args);
    void FireAttackEvent(CampType attackerCamp, IUnit* attacker,
                         const std::vector<IUnit*>& targets);
    // Takes a unit of a replaced cell off the battlefield; the object lives on until the clear.
    void RetireUnit(IUnit* unit);

    // The monster rows that enemy waves are drawn from.
    std::vector<const QuarnConfig::Monster*> _monsterRows;

    std::unique_ptr<::Battlefield> _battlefield;
    std::vector<std::unique_ptr<KelvaroUnit>> _units;
};
