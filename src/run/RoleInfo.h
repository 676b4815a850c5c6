// The occupant of a battle cell backed by a role record: the hero (Player) or the boss (Boss).
#pragma once

#include "run/RoleType.h"

struct RoleInfo {
    ::RoleType RoleType = ::RoleType::None;
};
