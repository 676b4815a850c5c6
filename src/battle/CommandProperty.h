// Property --name N (--value v | --per p [--perName M]): adds v, or p per cent of the unit's
// property M (of N when M names no property), to the unit's property N. Names are the exact
// property names or their numbers; a name N that names no property does nothing.
#pragma once

#include <cstdint>
#include <string>

#include "battle/ICommand.h"

namespace Battle::Command {

class Property : public ICommand {
public:
    bool Execute(Battlefield* battle, IUnit* unit) override;
    bool SetProperty(const std::string& argName, const std::string& argValue) override;

    std::string name;
    int32_t per = 0;
    std::string perName;
    int32_t value = 0;
};

}  // namespace Battle::Command
