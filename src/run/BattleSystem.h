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

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/CampType.h"
#include "core/BaseSystem.h"
#include "data/IHeroStatsSource.h"
#include "platform/base/Color.h"
#include "run/RoleType.h"

class Battlefield;
class CellData;
class GenerateEnemy;
class IBattleDialogs;
class IChangeSkill;
class IUnit;
class KelvaroUnit;
class MEventArgs;
struct BattleEventInfo;
struct CfgBattleEventOption;

namespace platform {
class Inventory;
class Item;
struct ItemInfo;
}  // namespace platform

namespace QuarnConfig {
class GenerateMonster;
class Monster;
class Skill;
}  // namespace QuarnConfig

namespace Server {
class Role;
class Skill;
}  // namespace Server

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

    // --- Camps and enemy waves (BattleSystemCamps.cpp, BattleSystemEnemyWaves.cpp) -------------
    //
    // RefreshPlayerInfo builds the hero's five cells (the hero in cell 2), its unit and its slot
    // skills. RefreshEnemyInfo builds the monster camp: the boss alone in cell 2 on the boss level
    // (the boss timer and damage tally start over), else a wave of GenerateEnemy kept as
    // CurrentGenMonster; then the units and the random monster skill. A new wave is a new fight:
    // its wind-up flag starts over.

    void RefreshPlayerInfo(bool isInit);
    void RefreshEnemyInfo(bool isInit);
    // The monsters of a race, in table order; a race without monsters raises std::out_of_range.
    const std::vector<const QuarnConfig::Monster*>& GetEnemy(std::int32_t raceType) const;
    // floor(level row x template factor), from the Level row of the current Rank; a level
    // without its row raises EnemyWaveError.
    std::int32_t GetMonsterHp(const QuarnConfig::GenerateMonster& cfg, bool isMelee,
                              RoleType roleType) const;
    std::int32_t GetMonsterAttack(const QuarnConfig::GenerateMonster& cfg, bool isMelee,
                                  RoleType roleType) const;
    float GetMonsterAttackSpeed(const QuarnConfig::GenerateMonster& cfg, bool isMelee,
                                RoleType roleType) const;
    std::int32_t GetMonsterGold(std::int32_t gold, std::int32_t baseValue, RoleType roleType) const;
    static std::int32_t GetEnemyHp(bool isElite, float dHp, float curData);
    static std::int32_t GetEnemyAttack(bool isElite, float dAttack, float curData);
    // The chance ceil(Rank^1.8 x 0.6 / RankNum^1.8 x 100) per cent, then one monster (the elite
    // first) gets its skill in slot 0, its cooldown started.
    void RandomMonsterSkill();
    static std::int32_t MonsterSkillChance(std::int32_t rank, std::int32_t rankNum);

    // --- Rounds and the end of a fight (BattleSystemRounds.cpp) ----------------------------------
    //
    // A fight is wound up once: the first death that leaves a camp empty reports it (onRoundEnd,
    // the hero's stats back into its record after a win, one "round_end"); later deaths of that
    // fight are still removed but report nothing. The flag starts over with each new wave and at
    // InitBattlefield. Monster camp first, so a death that empties both counts as a win.

    void RemoveItemData(CampType camp, std::int32_t index);
    bool IsRoundWoundUp() const { return _roundWoundUp; }
    void OnStartRound();
    void OnEndRound();
    // Lowers the hero's HP property; 0 is the screen's once-a-second report.
    void OnPlayerHurt(std::int32_t attackHp);
    // Lowers the HP property of the unit in that monster cell (the boss too); a lethal amount
    // kills through the cell's health report, as for the hero.
    void OnEnemyHurt(std::int32_t index, std::int32_t attackHp);
    void RefreshEnemyHurt(std::int32_t number);
    void EndTiming();
    void EndRecordHurt();
    // The monster that dealt the last damage (its configuration id); 0 otherwise.
    std::int32_t GetKillerMonsterId() const;
    // Both arguments are ignored: the director's shop decides.
    void CheckJumpOtherPanel(std::int32_t rankNumber, bool isCheckBless);
    void ExecuteBattleEventOption(const CfgBattleEventOption& cfg);

    // --- Hero skills, blessings, genes and worn items (BattleSystemHeroSkills.cpp,
    //     BattleSystemEquipment.cpp) ------------------------------------------------------------
    //
    // Origins: every configuration-table skill use or removal names where it comes from ("bless:"
    // / "gene:" / "card:" + id, "shop", "debug", or an item's inventory identity as
    // ItemOrigin gives it). The hero unit carries it around the engine calls, so removing a
    // skill takes off only that origin's effects, and an item leaving takes its passives along.

    bool UseSkillIsPlayer(std::int32_t index);
    void TryPlayerAutoUseSkill();
    bool UseSkillByIdIsPlayer(std::int32_t skillId);
    void AddPlayerSkill(std::int32_t skillId, std::int32_t initLevel);
    void ReplacePlayerSkill(std::int32_t replaceSkillId, std::int32_t index, std::int32_t level);
    void PlayerDrawNewSkill(const std::vector<Server::Skill>& newSkills);
    void RefreshPlayerSkills();
    void RefreshSkills(IUnit* unit, const std::vector<Server::Skill>& skills);
    void SyncPlayerSkillsLevel();
    void SyncPlayerBuffs();

    bool PlayerUseSkill(const QuarnConfig::Skill& skill, bool ignoreBattle, std::int32_t groupDepth,
                        const std::string& origin);
    bool PlayerUseMultiSkill(const std::vector<std::string>& skillIds, bool ignoreBattle,
                             const std::string& origin);
    void PlayerRemoveSkill(const QuarnConfig::Skill& skill, std::int32_t groupDepth,
                           const std::string& origin);
    void ActiveRoleBless(Server::Role& role);
    void ActiveRoleGene(Server::Role& role);

    void OnInventoryAddItem(const platform::ItemInfo& itemInfo, std::int32_t itemStack);
    void OnInventoryRemoveItem(const platform::ItemInfo& itemInfo);
    void ChangeBattlefieldEquip(std::int32_t equip);
    void RemoveBattlefieldEquip(std::int32_t equip);
    // The origin of an item's skills: "item:" + its inventory identity.
    static std::string ItemOrigin(const platform::Item& item);

    // Group skills are expanded while the depth is at most this.
    static constexpr std::int32_t kMaxGroupDepth = 10;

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
    // The hero's inventory: the first one registered; set by InitBattlefield.
    platform::Inventory* PlayerInventory = nullptr;
    // The generator of the current normal wave; none on the boss level and after a fight's end.
    std::shared_ptr<GenerateEnemy> CurrentGenMonster;
    // Where the system's dialogs open; none: the panel manager (Global::UI).
    IBattleDialogs* Dialogs = nullptr;
    std::unordered_map<std::int32_t, platform::Color> DicEquipRareColor;
    std::array<std::string, 6> DicSkillRareTextColor;

private:
    void OnFrame();
    bool OnPlayerNormalAttackh(MEventArgs* args);
    void FireAttackEvent(CampType attackerCamp, IUnit* attacker,
                         const std::vector<IUnit*>& targets);
    // Takes a unit of a replaced cell off the battlefield; the object lives on until the clear.
    void RetireUnit(IUnit* unit);

    void FillColourTables();
    // InitBattlefield's steps 3 and 6, and their undoing by ClearBattlefield.
    void BindPlayerInventory();
    void UnbindPlayerInventory();
    void OpenBattleEventDialog(BattleEventInfo info);
    void OpenSelectEventDialog(const std::string& shopId);

    // The monster rows that enemy waves are drawn from, by race, in table order.
    std::unordered_map<std::int32_t, std::vector<const QuarnConfig::Monster*>> _dicEnemy;
    // Start of the boss fight, whole seconds since 1970.
    double _curTime = 0.0;
    // Damage dealt to the monster side since the boss wave was built.
    std::int32_t _enemyHurt = 0;
    bool _roundWoundUp = false;

    std::unique_ptr<::Battlefield> _battlefield;
    std::vector<std::unique_ptr<KelvaroUnit>> _units;
};
