// What the run director reads of the battle: the battle system's battlefield, its hero unit and
// the run's counts. The battle system answers (BattleSystemDirectorSource); a test may install
// its own. With no battle system every answer is none or 0.
#pragma once

#include <cstdint>

class Battlefield;
class IUnit;

class IDirectorBattleSource {
public:
    virtual ~IDirectorBattleSource() = default;

    // The battle system's current battlefield; null when there is none (or no battle system).
    virtual Battlefield* CurrentBattlefield() const = 0;
    // The first unit of the battlefield's Player camp; null when there is none.
    virtual IUnit* HeroUnit() const = 0;
    virtual int32_t EliteRoomCount() const = 0;
    virtual int32_t SkillCardCount() const = 0;

    // The installed source, else the battle system's.
    static const IDirectorBattleSource& Current();
    // Not owned; null goes back to the battle system's.
    static void SetCurrent(const IDirectorBattleSource* source);
};
