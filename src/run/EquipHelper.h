// Equipment items of the inventory, through three attributes: "Skills" (the fixed skills, from
// the item database), "SlotPointSkills" (extra skills rolled for the item) and "CardRarity"
// (the rarity of the card it came from), the last two set as the item's own overrides. A
// missing "Skills" or "SlotPointSkills" reads as the empty list, silently: every item of the
// hero's inventory has its skills read, cards included. No state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/inventory/ItemInfo.h"

class EquipHelper {
public:
    static constexpr const char* kSkills = "Skills";
    static constexpr const char* kSlotPointSkills = "SlotPointSkills";
    static constexpr const char* kCardRarity = "CardRarity";

    // A new item of the definition named equipId, amount 1, in no collection; the info holds no
    // item when the item database has no such definition (logged).
    static platform::ItemInfo NewEquipItem(std::string_view equipId,
                                           const std::vector<std::string>& slotPointSkills,
                                           int32_t cardRarity);
    // The "Skills" values, then the "SlotPointSkills" values; null when the info holds no item.
    static std::optional<std::vector<std::string>> GetEquipAllSkills(
        const platform::ItemInfo& info);
    // Null when no info is given or it holds no item.
    static std::optional<std::vector<std::string>> GetSlotPointSkills(
        const platform::ItemInfo* info);
};
