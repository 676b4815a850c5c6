// One effect of a buff. OnEnter runs when the buff starts (when it is added, and when its toggle
// condition turns true again), OnTrigger at each trigger, OnRemove when it ends (when it is removed
// while its effects are entered, and when its toggle condition turns false). The buff passes its
// own unit and battlefield; an effect that removes its buff during a trigger ends that walk.
#pragma once

#include <string_view>

#include "battle/IBehaviour.h"

class Battlefield;
class BuffData;
class IUnit;

class IBuffEffect : public virtual IBehaviour {
public:
    // How asset faults name the family.
    static constexpr std::string_view Family = "buff effect";

    virtual void OnTrigger(Battlefield* battle, IUnit* unit, BuffData* buff) = 0;
    virtual void OnEnter(Battlefield* battle, IUnit* unit, BuffData* buff) = 0;
    virtual void OnRemove(Battlefield* battle, IUnit* unit, BuffData* buff) = 0;
};
