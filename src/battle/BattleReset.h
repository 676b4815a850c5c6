// Puts the process-wide stores of battle/ back to their start state: the cache of behaviour
// assets. Tests only.
#pragma once

void ResetBattleForTests();
