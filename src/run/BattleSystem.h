// The battle system, the first system of the start-up's third group (Global::BattleSys). Its
// constructor reads the monster rows through Global::Cfg, so the configuration system must be
// registered, with its tables loaded, before it is created.
#pragma once

#include <vector>

#include "core/BaseSystem.h"

namespace QuarnConfig {
class Monster;
}  // namespace QuarnConfig

class BattleSystem : public BaseSystem {
public:
    BattleSystem();

private:
    // The monster rows that enemy waves are drawn from.
    std::vector<const QuarnConfig::Monster*> _monsterRows;
};
