// A player's progress for the save tests and the save bench: a family line of `generations`
// heroes (each with 4 skills, 20 blessings and 16 genes, kept as genealogy records), the living
// hero, bag items, an inventory of cards and a stats stream. `variant` changes every number, so
// two profiles of one size differ.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/BagItem.h"
#include "data/DataMgr.h"
#include "data/Genealogy.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/ItemDatabase.h"

namespace SaveProfile {

inline constexpr const char* kDatabase = R"({
  "version": 1,
  "categories": [{"name": "Card"}],
  "definitions": [
    {"name": "PlayerCard", "category": "Card",
     "attributes": [{"name": "CardId", "kind": "text"}, {"name": "CardRarity", "kind": "int"},
                    {"name": "CardSlotPoint", "kind": "int"}]}
  ],
  "inventories": [{"name": "Hero", "collections": [{"purpose": "Secondary"}]}]
})";

inline std::shared_ptr<Server::Role> Hero(int generation, int variant) {
    auto role = std::make_shared<Server::Role>();
    role->Name = "第" + std::to_string(generation) + "代 勇者";
    role->Level = generation + variant;
    role->HpMax = 1000 + generation * 37 + variant;
    role->Hp = static_cast<float>(role->HpMax) - 0.5f;
    role->Attack = 50 + generation;
    role->Cr = 0.125f * static_cast<float>(variant % 7);
    for (int i = 0; i < 4; ++i)
        role->ListSkill.push_back(Server::Skill{10000 + i + variant, i % 4, 1 + i});
    for (int i = 0; i < 20; ++i)
        role->BlessList.push_back("bless_" + std::to_string(i * 13 + variant));
    for (int i = 0; i < 16; ++i)
        role->GeneList.push_back(
            Server::Gene{"gene_" + std::to_string(i), 1 + i % 3, i % 2, variant % 5});
    return role;
}

// Fills the player-data store and the inventory (the registry must be empty).
inline void Fill(int generations, int bagItems, int variant) {
    using Server::DataMgr;
    DataMgr::SetValue<bool>(Server::PropertyId::Newbie, true);
    DataMgr::SetValue<std::int32_t>(Server::PropertyId::Rank, 1 + variant % 40);
    DataMgr::SetValue<Server::Role>(1, Hero(generations, variant));
    for (int g = 1; g <= generations; ++g) {
        auto record = std::make_shared<Server::Genealogy>();
        record->Id = g;
        record->Role = Hero(g, variant);
        DataMgr::SetValue<Server::Genealogy>(g, record);
    }
    for (int i = 1; i <= bagItems; ++i) {
        auto item = std::make_shared<Server::BagItem>();
        item->uid = i;
        item->cfgId = 3000 + (i + variant) % 97;
        item->level = 1 + i % 5;
        DataMgr::SetValue<Server::BagItem>(i, item);
    }
    if (platform::InventoryRegistry::All().empty())
        platform::InventoryRegistry::CreateInventories(
            platform::ItemDatabase::Parse(kDatabase, "profile"));
    platform::Inventory* hero = platform::InventoryRegistry::First();
    for (int i = 0; i < bagItems && hero != nullptr; ++i)
        hero->Add("Secondary", platform::InventoryRegistry::CreateItem("PlayerCard"));
}

// A stats stream of the usual size (its content is the stats framework's; here only bytes).
inline std::vector<uint8_t> StatsBytes(int variant) {
    std::vector<uint8_t> bytes(2048);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 31 + variant);
    return bytes;
}

}  // namespace SaveProfile
