// One generated monster of a wave: what its battle cell fills into the figure's stats and what its
// unit reads of it (melee or ranged, monster or elite).
#pragma once

#include <cstdint>
#include <string>

#include "run/EnemyRaceType.h"
#include "run/RoleType.h"

struct EnemyInfo {
    std::int32_t Hp = 0;
    // Equal to Hp.
    std::int32_t HpMax = 0;
    // The Monster row's id.
    std::string Id;
    std::string Name;
    std::int32_t Attack = 0;
    // Attacks per second.
    float AttackSpeed = 0.0f;
    EnemyRaceType RaceType = EnemyRaceType::None;
    // Monster or Elite.
    ::RoleType RoleType = ::RoleType::Monster;
    bool IsMelee = false;
    // Always 0.
    std::int32_t price = 0;
};
