// The save data of a set of inventories: one versioned JSON record.
//
//   { "version": 1, "inventories": [ { "name": "Hero", "collections": [
//       { "purpose": "Equipped", "items": [
//           { "definition": "eq_x", "id": 7, "amount": 1, "slot": "Weapons",
//             "overrides": [ { "name": "CardRarity", "kind": "int", "value": 2 } ] } ] } ] } ] }
//
// Load reads and checks the whole record before it changes anything: text that is not such a
// record (bad JSON, another version, a member of the wrong type, an identity that is not
// positive or that repeats within an inventory, an amount below 1) changes nothing and gives
// false. Otherwise each inventory named in the record has its contents replaced, raising no
// event. Entries that cannot be restored are dropped with a warning: an item of an unknown
// definition; an override of an unknown attribute or of the wrong kind (only the override); an
// item whose slot is unknown, already taken or of another category, or that names a slot in a
// collection without slots; the items of an unknown collection or inventory.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Inventory;

class InventorySaveData {
public:
    static constexpr int kVersion = 1;

    static std::string Write(const std::vector<std::unique_ptr<Inventory>>& inventories);
    // Whether Load would accept the text as a record (nothing is read into items).
    static bool Check(std::string_view text);
    static bool Load(std::string_view text,
                     const std::vector<std::unique_ptr<Inventory>>& inventories);
};

}  // namespace platform
