// The item-database part of `kelvaro --check-content`: reads the database as the start-up does
// and reports, against the configuration tables already built (ContentCheck::Run first):
// - a database that does not load, and every entry of it that does not read (an unknown kind,
//   category or name);
// - a TbEquip row without its definition, or whose definition is not of the category of its
//   equipType or lacks "Skills"; a row named by a CfgEquip id whose definition does not carry
//   that id as "CfgEquipId";
// - a "Skills" id that names no TbSkill row, and a "CfgEquipId" that names no CfgEquip record;
// - attributes of the game's own names with another kind ("Skills", "SlotPointSkills",
//   "CardRarity", "CfgEquipId"), missing card definitions, and a first inventory without the
//   collections the game reads ("Equipped" with a slot per part, "Secondary", "Relic" kept on
//   clear).
// It keeps nothing and starts no system.
#pragma once

#include <string_view>
#include <vector>

#include "config/ContentIssue.h"

class ItemDatabaseCheck {
public:
    static std::vector<ContentIssue> Run(std::string_view databasePath);
};
