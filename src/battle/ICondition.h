// A condition of a buff: all of a buff's conditions must hold for it to trigger, and its toggle
// condition switches its effects on and off. A condition may keep state of its own (in its buff's
// clone), so asking is not const.
#pragma once

#include <string_view>

#include "battle/IBehaviour.h"

class Battlefield;
class IUnit;

class ICondition : public virtual IBehaviour {
public:
    // How asset faults name the family.
    static constexpr std::string_view Family = "condition";

    virtual bool GetResult(Battlefield* battle, IUnit* unit) = 0;
};
