// The two sprite paths of an item record that dress a figure: iconPath (the item's own sprite)
// and spinePath (a second sprite: a clothing's shoulders, or the slot a weapon goes in), and the
// source the game installs to look them up by item id (ui/ cannot read the item records itself).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct GiftPaths {
    std::string iconPath;
    std::string spinePath;
};

class IGiftPathSource {
public:
    virtual ~IGiftPathSource() = default;
    // Nothing when there is no item of that id (the record store logs its own warning).
    virtual std::optional<GiftPaths> GetGiftPaths(int32_t id) const = 0;
};
