// The battle system, the first system of the start-up's third group (Global::BattleSys). Its
// constructor reads the monster rows through Global::Cfg, so the configuration system must be
// registered, with its tables loaded, before it is created.
//
// AddRoleAttributes(type, value) adds the value to the hero record's field of the attribute
// type (RoleAttributeTable; the int fields take the floor), RemoveRoleAttributes subtracts it;
// an unknown type, or no hero, changes nothing. While the battlefield has a hero unit, the same
// change reaches its cell's stat of that field (the role-record list), so the next won fight's
// copy-back keeps it.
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
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/CampType.h"
#include "core/AtlasType.h"
#include "core/BaseSystem.h"
#include "data/BagItem.h"
#include "data/EquipPartType.h"
#include "data/IHeroStatsSource.h"
#include "platform/base/Color.h"
#include "platform/base/OrderedMap.h"
#include "platform/inventory/ItemInfo.h"
#include "run/RoleType.h"
#include "run/ShopData.h"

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
struct CfgBless;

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

    // ---- Rewards, equipment and level-up rolls ----------------------------------------------
    // "The hero" is role 1 of the player-data store, "the hero inventory" PlayerInventory once
    // InitBattlefield has bound it, else the first registered inventory; rarities run from 0
    // to 3. The tables are filled by the constructor and fixed.
    //
    // Prices by rarity: a good sold from the bag, and a blessing the hero already owns.
    std::unordered_map<std::int32_t, std::int32_t> ShopPrice;
    std::unordered_map<std::int32_t, std::int32_t> ShopBlessPrice;
    // The level-up attributes' names, by key (the attribute types 1 to 10).
    std::unordered_map<std::int32_t, std::string> DicUpgradeName;
    // The older store's offers; nothing fills them.
    std::vector<ShopData> StoreSkillList;
    std::vector<ShopData> StoreEquipList;
    std::vector<ShopData> StoreDrugList;

    // The rarity weights at level cur of n, a sine curve that moves the weight from the low
    // rarities to the high ones over the run: (0.25, 0.5, 0.25, 0) at the first level, (0.25,
    // 0, 0.25, 0.5) at the last. A run of one level (or none) stays at the first level's.
    static std::array<double, 4> GetRarityWeights(std::int32_t curLevelNumber,
                                                  std::int32_t levelNum);
    // A rarity drawn with those weights: the first whose running sum exceeds a draw in [0, 1].
    std::int32_t GetRandomRarity(std::int32_t curLevelNumber, std::int32_t levelNum) const;
    // The blessings offered after a fight: up to min(3, blessing rows - blessings owned) distinct
    // ids the hero does not own, each of a rarity drawn at the current level. A rarity with no
    // id left steps down to the next lower one, and a draw that finds none down to rarity 0 adds
    // nothing, so the offer may come up short.
    std::vector<std::string> GetRandomBlessId() const;
    // A random blessing of the battle shop: the rarity by a roll in [1, 100] against 50/25/15/10
    // for product 16 and 20/30/30/20 for any other, then a CfgBless row of it drawn uniformly.
    // Null, with an error, when that rarity has no row.
    const CfgBless* GetBless(std::int32_t id) const;
    // The skill offer: always empty.
    std::vector<std::string> GetRandomSkillId() const;

    // (random + 1) x (1 + growth[rarity] x rank) x baseData; a rarity outside 0 to 3 grows by 0.
    float GetEquipAddition(float baseData, std::int32_t rarity, std::int32_t rank,
                           float random) const;
    // A new item's random: a draw in [-0.2, 0.2] to two decimals (RoundToCents).
    float GetEquipRandomValue() const;
    // value to two decimals, a half going to the even neighbour (0.125 -> 0.12).
    static float RoundToCents(float value);

    // The equipment id the hero wears on the part of equipId's CfgEquip row; 0 without a row
    // (warned), for a part outside the four, or without a hero.
    std::int32_t GetEquipPartId(std::int32_t equipId) const;
    // Takes off what the hero wears on equipId's part, in this order: it goes back to the bag
    // at level 1; its attributes are subtracted with the part's stored rank and random; the part
    // is emptied (rank -1, random 0); its rules leave the hero unit. Nothing when the part is
    // empty.
    void RemoveRoleEquip(std::int32_t equipId);
    // Takes the part's item off, then wears equipId with that rank and random, and installs its
    // rules on the hero unit.
    void ReplaceEquip(std::int32_t equipId, std::int32_t rank, float random);
    // Records equipId, rank and random on its part and adds its attributes; nothing (logged) for
    // an id without a row or of a part outside the four.
    void AddRoleData(std::int32_t equipId, std::int32_t rank, float random);

    // The item in the hero inventory's equipment slot that an item named equipId would go to;
    // an info without item when the slot is empty, the inventory has no equipment slots or the
    // item no definition, and (with the error "Not found slot for :" + equipId) when no slot
    // takes it.
    platform::ItemInfo GetItemInfoAtSlot(const std::string& equipId) const;
    // Puts the item into its equipment slot, first removing the slot's occupant when it holds
    // an amount above 0; the inventory's remove and add events follow in that order. Without
    // equipment slots the item is simply added to the collection.
    void Equip(const platform::ItemInfo& equipItem);
    // A bag good of the part's equipment, drawn uniformly among those of the highest rarity;
    // null when there is none.
    std::shared_ptr<Server::BagItem> GetWearEquip(EquipPartType partType) const;
    // The icon atlas of a part: head Helmet, clothing Armor, back Back, anything else Weapons.
    static AtlasType GetEquipPartType(std::int32_t part);
    static AtlasType GetEquipPartType(EquipPartType part);

    // A level-up roll for a hero of that race at that level: 1 to 3 distinct attribute keys
    // (their number drawn on a sine curve over the run's levels), each with its amount, in the
    // order drawn. A race without weights of its own (3) rolls on race 1's, logged once.
    platform::OrderedMap<std::int32_t, float> GetUpgradeData(std::int32_t raceId,
                                                              std::int32_t level);
    // Gene points banked at the run's end: Rank / 3 for a cleared run, (Rank + 3) / 6 otherwise,
    // never below 0.
    std::int32_t GetPulse(bool isClearance) const;
    // The gold the next hero inherits: a fifth of Gold, cut towards 0.
    std::int32_t GetInheritGold() const;
    // ---- end of rewards, equipment and level-up rolls ---------------------------------------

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

    // ---- Rewards, equipment and level-up rolls ----------------------------------------------
    static constexpr const char* kEquippedPurpose = "Equipped";

    // Fills the price, growth and level-up tables; called once by the constructor.
    void InitRewardTables();
    // One blessing id of that rarity or, when none is left there, of the next lower one; none
    // below rarity 0. Empty ids and the excluded ones are never candidates.
    std::optional<std::string> DrawBlessId(std::int32_t rarity,
                                           const std::vector<std::string>& excluded) const;
    // Where the record path's equipment rules reach the hero unit, through the battlefield's
    // equipment handlers; nothing without a battlefield and hero, or while the hero's cell has
    // yet to install its record's parts (it will install this one with them).
    void InstallHeroEquipRules(std::int32_t equipId);
    void RemoveHeroEquipRules(std::int32_t equipId);
    // False only while the hero unit's cell has yet to install its record's rules.
    bool HeroEquipRulesInstalled() const;
    // The inventory InitBattlefield bound, else the first registered one.
    platform::Inventory* HeroInventory() const;

    // Equipment growth per rank, by rarity.
    std::array<float, 4> _equipAddition{};
    // Level-up weights of the ten keys, by race.
    std::unordered_map<std::int32_t, std::array<float, 10>> _dicUpgradeRandom;
    // Level-up amounts, by key.
    std::unordered_map<std::int32_t, float> _dicUpgradeData;
    bool _loggedRaceFallback = false;
    // ---- end of rewards, equipment and level-up rolls ---------------------------------------
};
