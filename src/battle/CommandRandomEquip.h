// RandomEquip --rarity r: draws an equipment row of that rarity and asks the view to offer it.
// False when no row has that rarity.
#pragma once

#include <cstdint>

#include "battle/ICommand.h"

namespace Battle::Command {

class RandomEquip : public ICommand {
public:
    bool Execute(Battlefield* battle, IUnit* unit) override;
    bool SetProperty(const std::string& argName, const std::string& argValue) override;

    int32_t rarity = 0;
};

}  // namespace Battle::Command
