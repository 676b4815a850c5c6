// The battle system, the first system of the start-up's third group (Global::BattleSys). Its
// constructor reads the monster rows through Global::Cfg, so the configuration system must be
// registered, with its tables loaded, before it is created.
//
// AddRoleAttributes(type, value) adds the value to the hero record's field of the attribute
// type (RoleAttributeTable; the int fields take the floor), RemoveRoleAttributes subtracts it;
// an unknown type, or no hero, changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/AtlasType.h"
#include "core/BaseSystem.h"
#include "data/BagItem.h"
#include "data/EquipPartType.h"
#include "platform/base/OrderedMap.h"
#include "platform/inventory/ItemInfo.h"
#include "run/ShopData.h"

struct CfgBless;

namespace QuarnConfig {
class Monster;
}  // namespace QuarnConfig

class BattleSystem : public BaseSystem {
public:
    BattleSystem();

    void AddRoleAttributes(std::int32_t type, float value);
    void RemoveRoleAttributes(std::int32_t type, float value);

    // ---- Rewards, equipment and level-up rolls ----------------------------------------------
    // "The hero" is role 1 of the player-data store, "the hero inventory" the first registered
    // inventory; rarities run from 0 to 3. The tables are filled by the constructor and fixed.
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
    // The monster rows that enemy waves are drawn from.
    std::vector<const QuarnConfig::Monster*> _monsterRows;

    // ---- Rewards, equipment and level-up rolls ----------------------------------------------
    static constexpr const char* kEquippedPurpose = "Equipped";

    // Fills the price, growth and level-up tables; called once by the constructor.
    void InitRewardTables();
    // One blessing id of that rarity or, when none is left there, of the next lower one; none
    // below rarity 0. Empty ids and the excluded ones are never candidates.
    std::optional<std::string> DrawBlessId(std::int32_t rarity,
                                           const std::vector<std::string>& excluded) const;
    // Where worn equipment's trigger rules reach the hero unit, through the battlefield's
    // equipment handlers. The battle system holds no battlefield yet, so they change nothing.
    void InstallHeroEquipRules(std::int32_t equipId);
    void RemoveHeroEquipRules(std::int32_t equipId);

    // Equipment growth per rank, by rarity.
    std::array<float, 4> _equipAddition{};
    // Level-up weights of the ten keys, by race.
    std::unordered_map<std::int32_t, std::array<float, 10>> _dicUpgradeRandom;
    // Level-up amounts, by key.
    std::unordered_map<std::int32_t, float> _dicUpgradeData;
    bool _loggedRaceFallback = false;
    // ---- end of rewards, equipment and level-up rolls ---------------------------------------
};
