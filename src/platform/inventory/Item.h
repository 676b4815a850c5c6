// One item: made from a definition, whose name is its name; it may override the value of any
// attribute that its definition or category declares.
//
// Reading an attribute looks at the item's own override, then its definition, then its
// category; a value absent from all three, or of another kind than asked, reads as none and is
// logged (warning). Overrides must name a declared attribute and hold its kind; others are
// refused (warning), so an item never carries a value its database cannot read back.
//
// The identity is 0 until an inventory takes the item; the inventory then gives it one that no
// other item of it has, and its save data keeps it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/inventory/AttributeValue.h"
#include "platform/inventory/ItemDefinition.h"

namespace platform {

class Inventory;

class Item {
public:
    explicit Item(std::shared_ptr<const ItemDefinition> definition);

    const std::string& Name() const { return _definition->name; }
    const ItemDefinition& Definition() const { return *_definition; }
    // Null for an item of a definition without a category.
    const ItemCategory* Category() const { return _definition->category.get(); }
    int64_t Id() const { return _id; }
    // The inventory holding the item; null while it is in none.
    Inventory* Owner() const { return _owner; }

    // The value by the look-up order, or null when absent from all three (no log).
    const AttributeValue* FindAttribute(std::string_view name) const;
    // The kind that the definition (first) or the category declares; none when neither does.
    std::optional<AttributeKind> DeclaredKind(std::string_view name) const;

    // The value as T (one of AttributeValue's alternatives); null, logged, when absent or of
    // another kind.
    template <typename T>
    const T* Get(std::string_view name) const {
        const AttributeValue* value = FindAttribute(name);
        if (value == nullptr) {
            LogMissing(name, false);
            return nullptr;
        }
        const T* typed = std::get_if<T>(value);
        if (typed == nullptr)
            LogMissing(name, true);
        return typed;
    }

    bool SetOverride(std::string_view name, AttributeValue value);
    const std::map<std::string, AttributeValue, std::less<>>& Overrides() const {
        return _overrides;
    }

private:
    friend class Inventory;
    friend class InventorySaveData;

    void LogMissing(std::string_view name, bool wrongKind) const;

    std::shared_ptr<const ItemDefinition> _definition;
    int64_t _id = 0;
    Inventory* _owner = nullptr;
    std::map<std::string, AttributeValue, std::less<>> _overrides;
};

}  // namespace platform
