#include "run/BattleSystemDirectorSource.h"

// The battle system does not hold a battlefield, a hero unit or the run's counts yet, so until
// it does there is no battle to observe: these read BattleSystem's Battlefield, Player(),
// EliteRoomCount and SkillCardCount once it has them.
Battlefield* BattleSystemDirectorSource::CurrentBattlefield() const {
    return nullptr;
}

IUnit* BattleSystemDirectorSource::HeroUnit() const {
    return nullptr;
}

int32_t BattleSystemDirectorSource::EliteRoomCount() const {
    return 0;
}

int32_t BattleSystemDirectorSource::SkillCardCount() const {
    return 0;
}
