// The item database: categories, item definitions by unique name and the layouts of the
// inventories, read from one JSON text resource:
//
//   { "version": 1,
//     "categories": [ { "name": "Weapons", "attributes": [ <attribute>... ] } ],
//     "definitions": [ { "name": "eq_x", "category": "Weapons", "icon": "UI/Equip/eq_x",
//                        "attributes": [ <attribute>... ] } ],
//     "inventories": [ { "name": "Hero", "collections": [
//         { "purpose": "Equipped", "slots": [ { "name": "Weapons", "category": "Weapons" } ] },
//         { "purpose": "Relic", "hidden": true, "keptOnClear": true } ] } ] }
//
//   <attribute> = { "name": "Skills", "kind": "textList", "value": [...] }   value optional
//
// Bad content never throws: a file that is not such an object gives no database, and every
// entry that does not read (an unknown kind or category, a value of the wrong kind, a repeated
// name) is left out with a problem line, logged as a warning and kept in Problems() for the
// content check.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/inventory/InventoryLayout.h"
#include "platform/inventory/ItemCategory.h"
#include "platform/inventory/ItemDefinition.h"

namespace platform {

class Item;

class ItemDatabase {
public:
    static constexpr int kVersion = 1;

    // Null (with an error) when the resource is missing or is not a database object.
    static std::shared_ptr<const ItemDatabase> Load(std::string_view resourcePath);
    static std::shared_ptr<const ItemDatabase> Parse(std::string_view json, std::string where);

    const ItemCategory* FindCategory(std::string_view name) const;
    const ItemDefinition* FindDefinition(std::string_view name) const;
    std::shared_ptr<const ItemDefinition> Definition(std::string_view name) const;
    // In file order.
    const std::vector<std::shared_ptr<const ItemCategory>>& Categories() const {
        return _categories;
    }
    const std::vector<std::shared_ptr<const ItemDefinition>>& Definitions() const {
        return _definitions;
    }
    const std::vector<InventoryLayout>& Inventories() const { return _inventories; }
    const std::vector<std::string>& Problems() const { return _problems; }

    // A new item of that definition, identity 0, no overrides; null with a warning when the
    // database has no such definition.
    std::shared_ptr<Item> CreateItem(std::string_view definition) const;

private:
    void Problem(std::string text);

    std::string _where;
    std::vector<std::shared_ptr<const ItemCategory>> _categories;
    std::vector<std::shared_ptr<const ItemDefinition>> _definitions;
    std::unordered_map<std::string, size_t> _categoryIndex;
    std::unordered_map<std::string, size_t> _definitionIndex;
    std::vector<InventoryLayout> _inventories;
    std::vector<std::string> _problems;
};

}  // namespace platform
