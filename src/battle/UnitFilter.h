// The target filter "Hook.UnitFilter": leaves out units whose monster role type is
// monsterRoleType.
#pragma once

#include <cstdint>

#include "battle/BehaviourKind.h"
#include "battle/ISkillTargetFilter.h"

class UnitFilter : public BehaviourKind<UnitFilter, ISkillTargetFilter> {
public:
    int32_t monsterRoleType = 0;

    bool IsFilter(IUnit* unit) override;
    void Fields(BehaviourReader& reader) override;
};
