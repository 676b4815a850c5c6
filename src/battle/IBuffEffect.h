// One effect of a buff: it runs when the buff is entered (added), triggered and removed.
#pragma once

class Battlefield;
class BuffData;
class IUnit;

class IBuffEffect {
public:
    virtual ~IBuffEffect() = default;

    virtual void OnTrigger(Battlefield* battle, IUnit* unit, BuffData* buff) = 0;
    virtual void OnEnter(Battlefield* battle, IUnit* unit, BuffData* buff) = 0;
    virtual void OnRemove(Battlefield* battle, IUnit* unit, BuffData* buff) = 0;
};
