// The template paths of pooled list items.
#pragma once

struct UIItemName {
    // The floating damage and heal number of the battle screen.
    static constexpr const char* HudItem = "Prefab/UI/Battle/Item/UIHudTextItem";
};
