// The battle system's answers to the run director (IDirectorBattleSource), read from
// Global::BattleSys at each call.
#pragma once

#include "run/IDirectorBattleSource.h"

class BattleSystemDirectorSource : public IDirectorBattleSource {
public:
    Battlefield* CurrentBattlefield() const override;
    IUnit* HeroUnit() const override;
    int32_t EliteRoomCount() const override;
    int32_t SkillCardCount() const override;
};
