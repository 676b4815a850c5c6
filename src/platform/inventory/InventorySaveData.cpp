/*
 * Turns inventories into one JSON text and back. Write walks inventories, collections and held
 * stacks in order and changes none of them. Load first has WellFormed check the shape of the whole
 * text, then builds the items into Target lists beside the live inventories, and puts those lists
 * in place of the stacks only after the last entry is read. It writes private fields of Inventory,
 * ItemCollection and Item directly, so it must itself keep owner pointers, slot positions and the
 * next identity consistent.
 */
#include "platform/inventory/InventorySaveData.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_set>
#include <utility>

#include "platform/base/Log.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemDatabase.h"

namespace platform {

namespace {

using json = nlohmann::json;

bool IsText(const json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string();
}

bool IsList(const json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_array();
}

// Reads a whole number that fits int64_t. A number written as 1.0 is a float to the parser and
// gives none; an unsigned one above INT64_MAX is refused before get could wrap it to a negative
// value.
std::optional<int64_t> Whole(const json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_number_integer())
        return std::nullopt;
    if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(INT64_MAX))
        return std::nullopt;
    return it->get<int64_t>();
}

// The shape of the whole record, before anything is read into items.
bool WellFormed(const json& root) {
    if (!root.is_object())
        return false;
    std::optional<int64_t> version = Whole(root, "version");
    // IsList must pass before the member is indexed below: on a const object, operator[] with a
    // missing key is undefined behaviour. The deeper levels keep the same order of test, then
    // index.
    if (!version || *version != InventorySaveData::kVersion || !IsList(root, "inventories"))
        return false;
    for (const json& inv : root["inventories"]) {
        if (!inv.is_object() || !IsText(inv, "name") || !IsList(inv, "collections"))
            return false;
        // One set per inventory, outside the loop over its collections: identity 7 in two
        // collections of one inventory refuses the record, while 7 in two inventories is accepted.
        std::unordered_set<int64_t> ids;
        for (const json& c : inv["collections"]) {
            if (!c.is_object() || !IsText(c, "purpose") || !IsList(c, "items"))
                return false;
            for (const json& item : c["items"]) {
                if (!item.is_object() || !IsText(item, "definition"))
                    return false;
                std::optional<int64_t> id = Whole(item, "id");
                std::optional<int64_t> amount = Whole(item, "amount");
                if (!id || *id <= 0 || !ids.insert(*id).second)
                    return false;
                // The upper bound lets Load narrow the amount to int32_t without changing it.
                if (!amount || *amount < 1 || *amount > INT32_MAX)
                    return false;
                if (item.contains("slot") && !IsText(item, "slot"))
                    return false;
                if (item.contains("overrides")) {
                    if (!IsList(item, "overrides"))
                        return false;
                    // Only the presence of a value is tested; whether it suits the attribute
                    // depends on the item's definition, which Load looks up.
                    for (const json& o : item["overrides"]) {
                        if (!o.is_object() || !IsText(o, "name") || !IsText(o, "kind") ||
                            !o.contains("value"))
                            return false;
                    }
                }
            }
        }
    }
    return true;
}

// An item read from the record but not yet placed. The slot is an index into the collection's
// stacks, or -1 in a collection without slots, where the order of the list decides the position.
struct Restored {
    std::shared_ptr<Item> item;
    int32_t amount = 0;
    int32_t slot = -1;
};

}  // namespace

std::string InventorySaveData::Write(const std::vector<std::unique_ptr<Inventory>>& inventories) {
    json list = json::array();
    for (const auto& inventory : inventories) {
        json collections = json::array();
        for (const auto& c : inventory->Collections()) {
            json items = json::array();
            for (const ItemInfo& info : c->Items()) {
                json entry = {{"definition", info.item->Name()},
                              {"id", info.item->Id()},
                              {"amount", info.amount}};
                // The stack position doubles as the slot's index, because a slot collection has
                // one stack per slot and Items keeps the original positions.
                if (c->IsSlotCollection())
                    entry["slot"] = c->Slots()[static_cast<size_t>(info.stack)].name;
                json overrides = json::array();
                for (const auto& [name, value] : info.item->Overrides()) {
                    // The kind goes beside the value so that Load can compare it with the declared
                    // kind before it converts the value.
                    overrides.push_back({{"name", name},
                                         {"kind", AttributeKindName(KindOf(value))},
                                         {"value", AttributeToJson(value)}});
                }
                entry["overrides"] = std::move(overrides);
                items.push_back(std::move(entry));
            }
            collections.push_back({{"purpose", c->Purpose()}, {"items", std::move(items)}});
        }
        list.push_back({{"name", inventory->Name()}, {"collections", std::move(collections)}});
    }
    return json{{"version", kVersion}, {"inventories", std::move(list)}}.dump();
}

// True promises only the shape: Load may still drop items, for instance those whose definition the
// database lacks.
bool InventorySaveData::Check(std::string_view text) {
    json root = json::parse(text, nullptr, false);
    return !root.is_discarded() && WellFormed(root);
}

bool InventorySaveData::Load(std::string_view text,
                             const std::vector<std::unique_ptr<Inventory>>& inventories) {
    // With parser exceptions turned off, bad JSON comes back as a discarded value instead of a
    // throw.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !WellFormed(root)) {
        Log::Error("inventory save data: not a record of version " + std::to_string(kVersion) +
                   "; nothing restored");
        return false;
    }

    // Read everything first; the inventories change only once the whole record has been read.
    struct Target {
        Inventory* inventory;
        // Parallel to the inventory's Collections(): list i replaces the stacks of collection i. A
        // collection that the record does not name keeps an empty list here, and so ends up empty.
        std::vector<std::vector<Restored>> collections;
    };
    std::vector<Target> targets;
    for (const json& inv : root["inventories"]) {
        const std::string name = inv["name"].get<std::string>();
        Inventory* inventory = nullptr;
        for (const auto& candidate : inventories) {
            if (candidate->Name() == name)
                inventory = candidate.get();
        }
        bool repeated = false;
        // Targets hold no null inventory, so an unknown name is not reported as repeated. The
        // first record of an inventory wins.
        for (const Target& t : targets)
            repeated = repeated || t.inventory == inventory;
        if (inventory == nullptr || repeated) {
            Log::Warning("inventory save data: " +
                         std::string(repeated ? "a second record of" : "no inventory") + " \"" +
                         name + "\"; its items are dropped");
            continue;
        }
        Target target{inventory,
                      std::vector<std::vector<Restored>>(inventory->Collections().size())};
        const ItemDatabase* db = inventory->_database.get();
        for (const json& c : inv["collections"]) {
            const std::string purpose = c["purpose"].get<std::string>();
            ItemCollection* collection = inventory->GetCollection(purpose);
            if (collection == nullptr) {
                Log::Warning("inventory save data: " + name + " has no collection \"" + purpose +
                             "\"; its items are dropped");
                continue;
            }
            // Turns the pointer into the index that target.collections shares. The loop has no end
            // test: it relies on GetCollection returning one of this inventory's own collections.
            size_t at = 0;
            while (inventory->Collections()[at].get() != collection)
                ++at;
            std::vector<Restored>& restored = target.collections[at];
            const std::string where = "inventory save data: " + name + "/" + purpose + ": ";
            for (const json& entry : c["items"]) {
                const std::string definition = entry["definition"].get<std::string>();
                // An inventory without a database knows no definition, so its items are dropped
                // below.
                std::shared_ptr<const ItemDefinition> d =
                    db == nullptr ? nullptr : db->Definition(definition);
                if (!d) {
                    Log::Warning(where + "unknown definition \"" + definition +
                                 "\"; the item is dropped");
                    continue;
                }
                auto item = std::make_shared<Item>(std::move(d));
                // Keeps the saved identity, which WellFormed has found positive and unique within
                // this inventory.
                item->_id = entry["id"].get<int64_t>();
                Restored r{item, static_cast<int32_t>(entry["amount"].get<int64_t>()), -1};
                const std::string slot = entry.value("slot", std::string());
                // An entry that names a slot in a collection without slots also comes in here:
                // SlotIndex gives -1, so it does not fit and is dropped.
                if (collection->IsSlotCollection() || !slot.empty()) {
                    r.slot = collection->SlotIndex(slot);
                    bool taken = false;
                    // Compares with the entries already read for this collection, not with the
                    // live stacks, which are emptied later. If two entries name the slot at index
                    // 2, the first gets it and the second is dropped.
                    for (const Restored& other : restored)
                        taken = taken || other.slot == r.slot;
                    // The index test comes first, since -1 must not be used to index Slots().
                    const bool fits =
                        r.slot >= 0 && item->Category() != nullptr &&
                        item->Category()->name == collection->Slots()[size_t(r.slot)].category;
                    if (!fits || taken) {
                        Log::Warning(where + "item " + definition + " cannot take slot \"" + slot +
                                     "\" (" + (taken ? "taken" : "unknown") +
                                     "); the item is dropped");
                        continue;
                    }
                }
                for (const json& o : entry.value("overrides", json::array())) {
                    const std::string attribute = o["name"].get<std::string>();
                    std::optional<AttributeKind> declared = item->DeclaredKind(attribute);
                    std::optional<AttributeKind> kind =
                        ParseAttributeKind(o["kind"].get<std::string>());
                    std::optional<AttributeValue> value;
                    // Both kinds must agree before anything is converted: for an attribute
                    // declared as int, an entry of kind "int" with value 2 goes on to the
                    // conversion, while an entry of another kind leaves the value empty and loses
                    // only this override.
                    if (declared && kind && *declared == *kind)
                        value = AttributeFromJson(*kind, o["value"]);
                    if (!value) {
                        Log::Warning(where + "item " + definition + ": override \"" + attribute +
                                     "\" is unknown or of the wrong kind; it is dropped");
                        continue;
                    }
                    // Written without SetOverride, whose two tests have just been made here.
                    item->_overrides.insert_or_assign(attribute, std::move(*value));
                }
                restored.push_back(std::move(r));
            }
        }
        targets.push_back(std::move(target));
    }

    // No entry is refused from here on, so what the record holds cannot stop the replacement
    // halfway.
    for (Target& target : targets) {
        Inventory& inventory = *target.inventory;
        int64_t maxId = 0;
        for (size_t i = 0; i < target.collections.size(); ++i) {
            ItemCollection& collection = *inventory._collections[i];
            for (auto& s : collection._stacks) {
                // Others may still share the old item, so it must stop pointing to this inventory
                // before the stack lets go of it.
                if (s.item)
                    s.item->_owner = nullptr;
                s = {};
            }
            // A slot collection keeps its emptied stacks, one per slot, because they are filled by
            // index below.
            if (!collection.IsSlotCollection())
                collection._stacks.clear();
            for (Restored& r : target.collections[i]) {
                // Owner and identity are reached through r.item, so both steps come before the
                // move that empties it.
                r.item->_owner = &inventory;
                maxId = std::max(maxId, r.item->_id);
                if (collection.IsSlotCollection()) {
                    collection._stacks[size_t(r.slot)] = {std::move(r.item), r.amount};
                } else {
                    collection._stacks.push_back({std::move(r.item), r.amount});
                }
            }
        }
        // Keeps new identities clear of the restored ones and does not lower the counter: with
        // _nextId 5 and restored identities 3 and 7 it becomes 8; with _nextId 12 it stays 12.
        inventory._nextId = std::max(inventory._nextId, maxId + 1);
    }
    return true;
}

}  // namespace platform
