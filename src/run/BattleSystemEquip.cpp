// The battle system's equipment operations: the hero record's worn parts with their rank and
// random, the hero inventory's equipment slots, the best bag good for a part and part atlases.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/CfgEquip.h"
#include "config/CfgGift.h"
#include "config/ConfigManager.h"
#include "data/BagInterface.h"
#include "data/DataMgr.h"
#include "data/Role.h"
#include "data/RoleInterface.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/Item.h"
#include "run/BattleSystem.h"
#include "run/StoreType.h"

namespace {

// Changes what the hero wears, in two separate places. ReplaceEquip works on the hero record: it
// takes off the piece on the same part, then stores the new one with its rank and random, adds its
// attributes and installs its rules. Equip works on the inventory's equipped collection, where the
// item itself determines its slot and any occupant leaves first. GetWearEquip only searches the
// bag and changes nothing.
bool IsPart(std::int32_t part) {
    return part >= static_cast<std::int32_t>(EquipPartType::Weapons) &&
           part <= static_cast<std::int32_t>(EquipPartType::Back);
}

std::int32_t WornOn(const Server::Role& hero, std::int32_t part) {
    switch (static_cast<EquipPartType>(part)) {
        case EquipPartType::Weapons:
            return hero.Weapons;
        case EquipPartType::Head:
            return hero.Head;
        case EquipPartType::Clothing:
            return hero.Clothing;
        case EquipPartType::Back:
            return hero.Back;
    }
    return 0;
}

// The record store warns of a missing row.
const CfgEquip* EquipRow(std::int32_t equipId) {
    return ConfigManager::GetCfg<CfgEquip>(equipId, true);
}

}  // namespace

// Answers which piece is worn on the part that equipId belongs to, not whether equipId itself is
// worn. 0 stands for an empty part and also for a missing row, a missing hero record or an unknown
// part.
std::int32_t BattleSystem::GetEquipPartId(std::int32_t equipId) const {
    const CfgEquip* row = EquipRow(equipId);
    const auto hero = Server::DataMgr::Get<Server::Role>(1);
    if (row == nullptr || hero == nullptr || !IsPart(row->equipType))
        return 0;
    return WornOn(*hero, row->equipType);
}

// equipId only names the part; the piece taken off is whatever is worn there, often a different
// one. With nothing worn there, nothing changes.
void BattleSystem::RemoveRoleEquip(std::int32_t equipId) {
    const std::int32_t worn = GetEquipPartId(equipId);
    if (worn <= 0)
        return;
    // GetEquipPartId found the row and its part.
    const std::int32_t part = ConfigManager::GetCfg<CfgEquip>(equipId, false)->equipType;

    BagInterface::AddItem(worn, 1);
    // Without a row for the worn piece its attributes cannot be worked out, but the part is still
    // cleared below.
    if (const CfgEquip* wornRow = EquipRow(worn)) {
        // Rank and random must be read before ChangeEquipAddition resets them. Fed to
        // GetEquipAddition as they were in AddRoleData, they let the amounts taken off match those
        // once added.
        const std::int32_t rank = RoleInterface::GetEquipAdditionRank(part);
        const float random = RoleInterface::GetEquipAdditionRandom(part);
        for (const auto& attribute : wornRow->attributes) {
            RemoveRoleAttributes(attribute.key,
                                 GetEquipAddition(attribute.value, wornRow->rarity, rank, random));
        }
    }
    RoleInterface::ChangeEquip(part, 0);
    RoleInterface::ChangeEquipAddition(part, -1, 0.0f);
    // The rules to remove are those of the old piece, hence worn and not equipId.
    RemoveHeroEquipRules(worn);
}

// Removal has to come first: AddRoleData overwrites the part's id, rank and random, which are
// needed to take the old attributes off. Only the old piece moves here, into the bag; the new one
// is not deducted from it.
void BattleSystem::ReplaceEquip(std::int32_t equipId, std::int32_t rank, float random) {
    RemoveRoleEquip(equipId);
    AddRoleData(equipId, rank, random);
    InstallHeroEquipRules(equipId);
}

void BattleSystem::AddRoleData(std::int32_t equipId, std::int32_t rank, float random) {
    const CfgEquip* row = EquipRow(equipId);
    if (row == nullptr)
        return;
    if (!IsPart(row->equipType)) {
        // Its attributes could never be taken off again: no part would remember them.
        platform::Log::Error("BattleSystem.AddRoleData: equipment " + std::to_string(equipId) +
                             " has no part (equipType " + std::to_string(row->equipType) + ")");
        return;
    }
    RoleInterface::ChangeEquip(row->equipType, equipId);
    RoleInterface::ChangeEquipAddition(row->equipType, rank, random);
    for (const auto& attribute : row->attributes)
        AddRoleAttributes(attribute.key,
                          GetEquipAddition(attribute.value, row->rarity, rank, random));
}

// Falls back to the first registered inventory while none is bound. The result can still be null,
// so callers check it.
platform::Inventory* BattleSystem::HeroInventory() const {
    return PlayerInventory != nullptr ? PlayerInventory : platform::InventoryRegistry::First();
}

// Looks the slot up by item name and returns an empty ItemInfo when any step fails.
platform::ItemInfo BattleSystem::GetItemInfoAtSlot(const std::string& equipId) const {
    platform::Inventory* inventory = HeroInventory();
    if (inventory == nullptr || !inventory->IsSlotCollection(kEquippedPurpose))
        return {};
    // This item is made only so that TargetSlot can tell which slot such an item belongs in; it is
    // not added to the inventory.
    const std::shared_ptr<platform::Item> item = platform::InventoryRegistry::CreateItem(equipId);
    if (item == nullptr)
        return {};
    const std::optional<std::string> slot = inventory->TargetSlot(kEquippedPurpose, *item);
    if (!slot) {
        platform::Log::Error("Not found slot for :" + equipId);
        return {};
    }
    return inventory->ItemInSlot(kEquippedPurpose, *slot);
}

void BattleSystem::Equip(const platform::ItemInfo& equipItem) {
    platform::Inventory* inventory = HeroInventory();
    if (inventory == nullptr || equipItem.item == nullptr)
        return;
    // A collection without slots has no occupant to replace, so the item is simply added.
    if (!inventory->IsSlotCollection(kEquippedPurpose)) {
        inventory->Add(kEquippedPurpose, equipItem.item, equipItem.amount);
        return;
    }
    const std::optional<std::string> slot =
        inventory->TargetSlot(kEquippedPurpose, *equipItem.item);
    if (!slot) {
        platform::Log::Error("Not found slot for :" + equipItem.item->Name());
        return;
    }
    // The occupant must leave before AddToSlot, so that the slot is free for the new item.
    const platform::ItemInfo occupant = GetItemInfoAtSlot(equipItem.item->Name());
    if (occupant.item != nullptr && occupant.amount > 0)
        inventory->Remove(*occupant.item);
    inventory->AddToSlot(kEquippedPurpose, *slot, equipItem.item, equipItem.amount);
}

// Picks at random among the bag's pieces of the highest rarity for this part. With rarities 2, 3
// and 3, the first 3 discards the 2, the second joins it, and one of those two is returned. The
// result is null when the bag has no piece for the part.
std::shared_ptr<Server::BagItem> BattleSystem::GetWearEquip(EquipPartType partType) const {
    const auto items = BagInterface::Items();
    if (!items || items->empty())
        return nullptr;
    std::vector<std::shared_ptr<Server::BagItem>> best;
    std::int32_t bestRarity = 0;
    for (const std::shared_ptr<Server::BagItem>& item : *items) {
        if (item == nullptr)
            continue;
        const CfgGift* gift = ConfigManager::GetCfg<CfgGift>(item->cfgId, false);
        if (gift == nullptr || gift->listType != static_cast<std::int32_t>(StoreType::Equip))
            continue;
        const CfgEquip* row = ConfigManager::GetCfg<CfgEquip>(item->cfgId, false);
        if (row == nullptr || row->equipType != static_cast<std::int32_t>(partType))
            continue;
        // The empty check lets the first match in even when its rarity is 0 or lower.
        if (best.empty() || row->rarity > bestRarity) {
            best.clear();
            bestRarity = row->rarity;
        }
        // Not an else branch: the piece that has just raised bestRarity must also be added to the
        // list.
        if (row->rarity == bestRarity)
            best.push_back(item);
    }
    if (best.empty())
        return nullptr;
    return best[static_cast<std::size_t>(
        platform::Random::Range(0, static_cast<std::int32_t>(best.size())))];
}

// Any value other than the head, clothing and back parts, unknown ones included, maps to the
// weapons atlas.
AtlasType BattleSystem::GetEquipPartType(std::int32_t part) {
    switch (part) {
        case static_cast<std::int32_t>(EquipPartType::Head):
            return AtlasType::Helmet;
        case static_cast<std::int32_t>(EquipPartType::Clothing):
            return AtlasType::Armor;
        case static_cast<std::int32_t>(EquipPartType::Back):
            return AtlasType::Back;
        default:
            return AtlasType::Weapons;
    }
}

AtlasType BattleSystem::GetEquipPartType(EquipPartType part) {
    return GetEquipPartType(static_cast<std::int32_t>(part));
}

// Skipped until the hero's cell has installed the rules of the record, which by then includes this
// piece; installing it here too would double them.
void BattleSystem::InstallHeroEquipRules(std::int32_t equipId) {
    if (HeroEquipRulesInstalled())
        ChangeBattlefieldEquip(equipId);
}

void BattleSystem::RemoveHeroEquipRules(std::int32_t equipId) {
    if (HeroEquipRulesInstalled())
        RemoveBattlefieldEquip(equipId);
}
