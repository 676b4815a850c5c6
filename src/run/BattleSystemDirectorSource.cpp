#include "run/BattleSystemDirectorSource.h"

#include "core/Global.h"
#include "run/BattleSystem.h"

// Outside a battle screen's opening the battle system holds no battlefield and no hero unit, and
// before start-up has made it there is no battle system: both read as no battle to observe.
Battlefield* BattleSystemDirectorSource::CurrentBattlefield() const {
    return Global::BattleSys != nullptr ? Global::BattleSys->Battlefield() : nullptr;
}

IUnit* BattleSystemDirectorSource::HeroUnit() const {
    return Global::BattleSys != nullptr ? Global::BattleSys->Player() : nullptr;
}

int32_t BattleSystemDirectorSource::EliteRoomCount() const {
    return Global::BattleSys != nullptr ? Global::BattleSys->EliteRoomCount : 0;
}

int32_t BattleSystemDirectorSource::SkillCardCount() const {
    return Global::BattleSys != nullptr ? Global::BattleSys->SkillCardCount : 0;
}
