// AddGoodsItem --id i: one bag item of configuration id i.
#pragma once

#include <cstdint>

#include "battle/ICommand.h"

namespace Battle::Command {

class AddGoodsItem : public ICommand {
public:
    bool Execute(Battlefield* battle, IUnit* unit) override;
    bool SetProperty(const std::string& argName, const std::string& argValue) override;

    int32_t itemId = 0;
};

}  // namespace Battle::Command
