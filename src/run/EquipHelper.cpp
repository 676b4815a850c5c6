/*
 * Creates equipment items and reads their skill lists back. Both readers go through ListOf, so an
 * item without skills gives an empty list, while null is kept for the case of no item.
 */
#include "run/EquipHelper.h"

#include <variant>

#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/Item.h"

namespace {

using TextList = std::vector<std::string>;

// Returns a copy, so callers may extend it without touching the item. An attribute of another type
// counts as absent, since get_if then gives null.
TextList ListOf(const platform::Item& item, const char* name) {
    const platform::AttributeValue* value = item.FindAttribute(name);
    const TextList* list = value == nullptr ? nullptr : std::get_if<TextList>(value);
    return list == nullptr ? TextList() : *list;
}

}  // namespace

platform::ItemInfo EquipHelper::NewEquipItem(std::string_view equipId,
                                             const std::vector<std::string>& slotPointSkills,
                                             int32_t cardRarity) {
    std::shared_ptr<platform::Item> item = platform::InventoryRegistry::CreateItem(equipId);
    if (!item)
        return {};
    item->SetOverride(kSlotPointSkills, platform::AttributeValue(slotPointSkills));
    item->SetOverride(kCardRarity, platform::AttributeValue(cardRarity));
    return {std::move(item), 1, nullptr, -1};
}

std::optional<std::vector<std::string>> EquipHelper::GetEquipAllSkills(
    const platform::ItemInfo& info) {
    if (!info.item)
        return std::nullopt;
    TextList skills = ListOf(*info.item, kSkills);
    TextList extra = ListOf(*info.item, kSlotPointSkills);
    // Nothing is merged: a skill both fixed and rolled appears twice, the fixed one first.
    skills.insert(skills.end(), extra.begin(), extra.end());
    return skills;
}

std::optional<std::vector<std::string>> EquipHelper::GetSlotPointSkills(
    const platform::ItemInfo* info) {
    if (info == nullptr || !info->item)
        return std::nullopt;
    return ListOf(*info->item, kSlotPointSkills);
}
