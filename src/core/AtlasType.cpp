/*
 * Converts atlas types to names and back through one table.
 */
#include "core/AtlasType.h"

#include <array>

namespace {

// The order must follow the enum values, since the value is the index: 2 gives "Companion".
constexpr std::array<const char*, 8> kNames = {"Armor",  "Back", "Companion", "Hair",
                                               "Helmet", "Pant", "Skin",      "Weapons"};

}  // namespace

const char* AtlasTypeName(AtlasType type) {
    // A negative value becomes a huge index and yields "".
    auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : "";
}

std::optional<AtlasType> ParseAtlasType(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<AtlasType>(i);
    }
    return std::nullopt;
}
