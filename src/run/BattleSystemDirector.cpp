#include "run/BattleSystem.h"

void BattleSystem::LoadRunDirectorModel() {}
