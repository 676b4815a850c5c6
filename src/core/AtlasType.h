// The sprite atlases built into the game, loaded by the value's name ("Atlas/Armor").
#pragma once

#include <optional>
#include <string_view>

enum class AtlasType {
    Armor = 0,
    Back = 1,
    Companion = 2,
    Hair = 3,
    Helmet = 4,
    Pant = 5,
    Skin = 6,
    Weapons = 7
};

// "Armor" ... "Weapons"; "" for a value outside the list.
const char* AtlasTypeName(AtlasType type);
std::optional<AtlasType> ParseAtlasType(std::string_view name);
