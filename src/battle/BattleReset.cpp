/*
 * Passes the reset on to the behaviour asset cache.
 */
#include "battle/BattleReset.h"

#include "battle/BehaviourAssets.h"

void ResetBattleForTests() { BehaviourAssets::ResetForTests(); }
