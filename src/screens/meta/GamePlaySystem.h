// The meta rules (succession, races), added in the start-up's second group and found by
// Global::GetSystem<GamePlaySystem>. It reads no other system.
#pragma once

#include "core/BaseSystem.h"

class GamePlaySystem : public BaseSystem {};
