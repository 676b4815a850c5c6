// RandomSkill --rarity r --quality q: draws a skill row of that rarity (-1: a random one from 0 to
// 3) and quality and asks the view to offer it at level 1. False when no row matches.
#pragma once

#include <cstdint>

#include "battle/ICommand.h"

namespace Battle::Command {

class RandomSkill : public ICommand {
public:
    bool Execute(Battlefield* battle, IUnit* unit) override;
    bool SetProperty(const std::string& argName, const std::string& argValue) override;

    int32_t rarity = 0;
    int32_t quality = 0;
};

}  // namespace Battle::Command
