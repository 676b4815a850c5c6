/*
 * Resolves an attribute through three layers, the item's own overrides, its shared definition and
 * that definition's category, and guards writes to the first. SetOverride stores a value only when
 * its kind is the one DeclaredKind reports, so setting a value never declares a new attribute.
 */
#include "platform/inventory/Item.h"

#include <utility>

#include "platform/base/Log.h"

namespace platform {

Item::Item(std::shared_ptr<const ItemDefinition> definition) : _definition(std::move(definition)) {}

const AttributeValue* Item::FindAttribute(std::string_view name) const {
    if (auto it = _overrides.find(name); it != _overrides.end())
        return &it->second;
    // A declaration without a default does not end the search: the category may still supply the
    // value.
    if (auto it = _definition->attributes.find(name);
        it != _definition->attributes.end() && it->second.value) {
        return &*it->second.value;
    }
    if (const ItemCategory* category = Category()) {
        if (auto it = category->attributes.find(name);
            it != category->attributes.end() && it->second.value) {
            return &*it->second.value;
        }
    }
    return nullptr;
}

// Unlike FindAttribute, this stops at the definition's declaration even when that has no default.
std::optional<AttributeKind> Item::DeclaredKind(std::string_view name) const {
    if (auto it = _definition->attributes.find(name); it != _definition->attributes.end())
        return it->second.kind;
    if (const ItemCategory* category = Category()) {
        if (auto it = category->attributes.find(name); it != category->attributes.end())
            return it->second.kind;
    }
    return std::nullopt;
}

bool Item::SetOverride(std::string_view name, AttributeValue value) {
    std::optional<AttributeKind> kind = DeclaredKind(name);
    if (!kind) {
        Log::Warning("item " + Name() + ": no attribute \"" + std::string(name) + "\" to set");
        return false;
    }
    if (*kind != KindOf(value)) {
        Log::Warning("item " + Name() + ": attribute \"" + std::string(name) + "\" is " +
                     std::string(AttributeKindName(*kind)) + ", not " +
                     std::string(AttributeKindName(KindOf(value))));
        return false;
    }
    // An earlier override is replaced in place, so a pointer that FindAttribute gave for it stays
    // valid and shows the new value.
    _overrides.insert_or_assign(std::string(name), std::move(value));
    return true;
}

void Item::LogMissing(std::string_view name, bool wrongKind) const {
    Log::Warning("item " + Name() + ": attribute \"" + std::string(name) + "\" " +
                 (wrongKind ? "is of another kind" : "has no value"));
}

}  // namespace platform
