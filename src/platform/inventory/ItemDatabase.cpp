/*
 * Reads a JSON text into a shared database of categories, definitions and inventory layouts, then
 * answers look-ups by name. Load fetches the text and Parse builds everything in one run: a text
 * that is not an object of the expected version gives null, while a fault further inside is
 * recorded through Problem and the rest still loads. Categories are read first because definitions
 * and slots refer to them by name. The name indexes hold positions in the vectors, so an entry
 * must keep its position once it is added.
 */
#include "platform/inventory/ItemDatabase.h"

#include <map>
#include <utility>

#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/inventory/Item.h"

namespace platform {

namespace {

using json = nlohmann::json;
using AttributeMap = std::map<std::string, ItemAttribute, std::less<>>;

// The pointer leads into the given object and is good only while that object lives. A missing
// member gives null; a member holding a JSON null does not.
const json* Member(const json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// A missing member and one of another type both read as empty, so callers need one test for both.
std::string Text(const json& object, const char* name) {
    const json* v = Member(object, name);
    return v != nullptr && v->is_string() ? v->get<std::string>() : std::string();
}

// Anything but a JSON true reads as false, the number 1 and the text "true" included.
bool Flag(const json& object, const char* name) {
    const json* v = Member(object, name);
    return v != nullptr && v->is_boolean() && v->get<bool>();
}

}  // namespace

std::shared_ptr<const ItemDatabase> ItemDatabase::Load(std::string_view resourcePath) {
    std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) {
        Log::Error("item database: no resource " + std::string(resourcePath));
        return nullptr;
    }
    return Parse(*text, std::string(resourcePath));
}

std::shared_ptr<const ItemDatabase> ItemDatabase::Parse(std::string_view text, std::string where) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("item database " + where + ": not a JSON object");
        return nullptr;
    }
    const json* version = Member(root, "version");
    // The type test comes before get, which would throw on a text and cut the fraction off a
    // float.
    if (version == nullptr || !version->is_number_integer() ||
        version->get<int64_t>() != kVersion) {
        Log::Error("item database " + where + ": version is not " + std::to_string(kVersion));
        return nullptr;
    }

    auto db = std::shared_ptr<ItemDatabase>(new ItemDatabase());
    // Must be set before the first Problem call, which puts it in the warning. The parameter is
    // moved from here, so later messages go through db.
    db->_where = std::move(where);

    // The attributes of one entry; those that do not read are problems and left out.
    auto readAttributes = [&db](const json& entry, const std::string& owner) {
        AttributeMap attributes;
        const json* list = Member(entry, "attributes");
        if (list == nullptr)
            return attributes;
        if (!list->is_array()) {
            db->Problem(owner + ": attributes is not a list");
            return attributes;
        }
        for (const json& a : *list) {
            // An entry that is not an object is treated as nameless, so one test covers both
            // cases.
            const std::string name = a.is_object() ? Text(a, "name") : std::string();
            if (name.empty()) {
                db->Problem(owner + ": an attribute without a name");
                continue;
            }
            const std::string kindName = Text(a, "kind");
            std::optional<AttributeKind> kind = ParseAttributeKind(kindName);
            if (!kind) {
                db->Problem(owner + ": attribute \"" + name + "\" has the unknown kind \"" +
                            kindName + "\"");
                continue;
            }
            // The first declaration stays. One refused for its kind or value was not stored, so it
            // does not block a later one of the same name.
            if (attributes.count(name) != 0) {
                db->Problem(owner + ": attribute \"" + name + "\" is declared twice");
                continue;
            }
            ItemAttribute attribute{*kind, std::nullopt};
            // Without a value member the attribute is still declared, by its kind alone. A value
            // that does not read as that kind drops the whole attribute, not just the default.
            if (const json* value = Member(a, "value")) {
                attribute.value = AttributeFromJson(*kind, *value);
                if (!attribute.value) {
                    db->Problem(owner + ": attribute \"" + name + "\" has a value that is not " +
                                std::string(AttributeKindName(*kind)));
                    continue;
                }
            }
            attributes.emplace(name, std::move(attribute));
        }
        return attributes;
    };

    // Gives the named top-level list. A missing one counts as empty without a problem; one of
    // another type is a problem and counts as empty too.
    auto entries = [&db, &root](const char* name) -> const json& {
        // Static because the lambda returns a reference, which must outlive the call.
        static const json kEmpty = json::array();
        const json* list = Member(root, name);
        if (list == nullptr)
            return kEmpty;
        if (!list->is_array()) {
            db->Problem(std::string(name) + " is not a list");
            return kEmpty;
        }
        return *list;
    };

    for (const json& c : entries("categories")) {
        const std::string name = c.is_object() ? Text(c, "name") : std::string();
        if (name.empty() || db->_categoryIndex.count(name) != 0) {
            db->Problem(name.empty() ? "a category without a name"
                                     : "category \"" + name + "\" is declared twice");
            continue;
        }
        auto category = std::make_shared<ItemCategory>();
        category->name = name;
        category->attributes = readAttributes(c, "category \"" + name + "\"");
        // The index entry comes before push_back, so size() is the position the category is about
        // to get: 0 for the first, 1 for the second. Swapping the two lines would make each entry
        // point one too far.
        db->_categoryIndex.emplace(name, db->_categories.size());
        db->_categories.push_back(std::move(category));
    }

    for (const json& d : entries("definitions")) {
        const std::string name = d.is_object() ? Text(d, "name") : std::string();
        if (name.empty() || db->_definitionIndex.count(name) != 0) {
            db->Problem(name.empty() ? "a definition without a name"
                                     : "definition \"" + name + "\" is declared twice");
            continue;
        }
        const std::string owner = "definition \"" + name + "\"";
        auto definition = std::make_shared<ItemDefinition>();
        definition->name = name;
        definition->icon = Text(d, "icon");
        const std::string category = Text(d, "category");
        if (!category.empty()) {
            auto it = db->_categoryIndex.find(category);
            if (it == db->_categoryIndex.end()) {
                // The definition is kept, but without a category, so its items inherit no
                // attributes.
                db->Problem(owner + ": unknown category \"" + category + "\"");
            } else {
                // Shares the category object, so the definition keeps it alive by itself.
                definition->category = db->_categories[it->second];
            }
        }
        definition->attributes = readAttributes(d, owner);
        db->_definitionIndex.emplace(name, db->_definitions.size());
        db->_definitions.push_back(std::move(definition));
    }

    // Layouts and their collections keep the order of the text.
    for (const json& i : entries("inventories")) {
        InventoryLayout layout;
        layout.name = i.is_object() ? Text(i, "name") : std::string();
        if (layout.name.empty()) {
            db->Problem("an inventory without a name");
            continue;
        }
        const std::string owner = "inventory \"" + layout.name + "\"";
        const json* collections = Member(i, "collections");
        if (collections != nullptr && collections->is_array()) {
            for (const json& c : *collections) {
                InventoryLayout::Collection collection;
                collection.purpose = c.is_object() ? Text(c, "purpose") : std::string();
                if (collection.purpose.empty()) {
                    db->Problem(owner + ": a collection without a purpose");
                    continue;
                }
                bool repeated = false;
                // Searches the collections read so far; the first with a purpose stays, as the
                // purpose is the key by which a collection is found.
                for (const InventoryLayout::Collection& other : layout.collections)
                    repeated = repeated || other.purpose == collection.purpose;
                if (repeated) {
                    db->Problem(owner + ": collection \"" + collection.purpose +
                                "\" is declared twice");
                    continue;
                }
                collection.hidden = Flag(c, "hidden");
                collection.keptOnClear = Flag(c, "keptOnClear");
                // Without a slots list the collection has no slots, and its stacks then form an
                // open list.
                const json* slots = Member(c, "slots");
                if (slots != nullptr && slots->is_array()) {
                    for (const json& s : *slots) {
                        InventoryLayout::Slot slot{s.is_object() ? Text(s, "name") : "",
                                                   s.is_object() ? Text(s, "category") : ""};
                        const std::string at = owner + " collection \"" + collection.purpose + "\"";
                        if (slot.name.empty()) {
                            db->Problem(at + ": a slot without a name");
                            continue;
                        }
                        // Definitions take their categories from the same index, so no item of
                        // this database could fill a slot of an unknown category. Only the slot is
                        // dropped; the collection stays.
                        if (db->_categoryIndex.count(slot.category) == 0) {
                            db->Problem(at + ": slot \"" + slot.name +
                                        "\" takes the unknown category \"" + slot.category + "\"");
                            continue;
                        }
                        collection.slots.push_back(std::move(slot));
                    }
                }
                layout.collections.push_back(std::move(collection));
            }
        }
        db->_inventories.push_back(std::move(layout));
    }
    return db;
}

// The log line names the source while the stored text does not. Logging comes first because the
// move leaves the text unusable.
void ItemDatabase::Problem(std::string text) {
    Log::Warning("item database " + _where + ": " + text);
    _problems.push_back(std::move(text));
}

const ItemCategory* ItemDatabase::FindCategory(std::string_view name) const {
    auto it = _categoryIndex.find(std::string(name));
    return it == _categoryIndex.end() ? nullptr : _categories[it->second].get();
}

// The raw pointer outlives the temporary share because the database's own list holds another; it
// is good as long as the database.
const ItemDefinition* ItemDatabase::FindDefinition(std::string_view name) const {
    return Definition(name).get();
}

// Gives a share, so an item made from it keeps its definition alive even after the database is
// gone.
std::shared_ptr<const ItemDefinition> ItemDatabase::Definition(std::string_view name) const {
    auto it = _definitionIndex.find(std::string(name));
    return it == _definitionIndex.end() ? nullptr : _definitions[it->second];
}

// Each successful call makes a separate item that shares the definition and starts with identity
// 0, no owner and no overrides.
std::shared_ptr<Item> ItemDatabase::CreateItem(std::string_view definition) const {
    std::shared_ptr<const ItemDefinition> d = Definition(definition);
    if (!d) {
        Log::Warning("item database: no item definition \"" + std::string(definition) + "\"");
        return nullptr;
    }
    return std::make_shared<Item>(std::move(d));
}

}  // namespace platform
