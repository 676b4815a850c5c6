// RandomCoin --min a --max b: the player's gold grows by a random integer from min up to, not
// including, max (equal bounds give min).
#pragma once

#include <cstdint>

#include "battle/ICommand.h"

namespace Battle::Command {

class RandomCoin : public ICommand {
public:
    bool Execute(Battlefield* battle, IUnit* unit) override;
    bool SetProperty(const std::string& argName, const std::string& argValue) override;

    int32_t min = 0;
    int32_t max = 0;
};

}  // namespace Battle::Command
