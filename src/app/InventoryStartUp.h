// The inventories of the game, made at start-up before the save is first loaded: the item
// database "TextAsset/Inventory/ItemDatabase" is read and every inventory it declares is
// registered, the hero's first. Item views load their icons from the asset system's packages
// (built-in sprites while there is no asset system). A database that does not load leaves the game
// without inventories (logged), which every reader of the hero inventory tolerates.
#pragma once

inline constexpr const char* kItemDatabasePath = "TextAsset/Inventory/ItemDatabase";

void StartInventories();
