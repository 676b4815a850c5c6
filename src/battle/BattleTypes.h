// The registration list of this folder: every behaviour kind that assets may name. BehaviourKinds
// builds its table from this list once; nothing registers itself.
#pragma once

#include "battle/BehaviourKinds.h"

void RegisterBattleTypes(BehaviourKinds::Table& kinds);
