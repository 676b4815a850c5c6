/*
 * Reads the platform's game time shifted by kOffset: 0.5 gives 1.5.
 */
#include "battle/BattleClock.h"

#include "platform/scene/Time.h"

float BattleClock::Now() { return static_cast<float>(platform::Time::GameTime() + kOffset); }
