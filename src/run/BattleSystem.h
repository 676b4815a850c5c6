// The battle system, the first system of the start-up's third group (Global::BattleSys). Its
// constructor reads the monster rows through Global::Cfg, so the configuration system must be
// registered, with its tables loaded, before it is created.
//
// AddRoleAttributes(type, value) adds the value to the hero record's field of the attribute
// type (RoleAttributeTable; the int fields take the floor), RemoveRoleAttributes subtracts it;
// an unknown type, or no hero, changes nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "core/BaseSystem.h"

namespace QuarnConfig {
class Monster;
}  // namespace QuarnConfig

class BattleSystem : public BaseSystem {
public:
    BattleSystem();

    void AddRoleAttributes(std::int32_t type, float value);
    void RemoveRoleAttributes(std::int32_t type, float value);

    // Step 1 of a battlefield's set-up: the run director's model (BattleSystemDirector.cpp).
    void LoadRunDirectorModel();

private:
    // The monster rows that enemy waves are drawn from.
    std::vector<const QuarnConfig::Monster*> _monsterRows;
};
