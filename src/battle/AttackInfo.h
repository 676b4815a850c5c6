// The battlefield's one shared attack record. An attack started while another is in progress
// (by a rule or an effect during one of its events) refills it, and the outer attack goes on with
// the refilled values. Rules raise attackCount during an attack to add passes.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/AttackDamageType.h"
#include "battle/SelectTargetType.h"

class IUnit;

struct AttackInfo {
    AttackDamageType attackDamageType = AttackDamageType::Default;
    SelectTargetType targetType = SelectTargetType::Default;
    // Passes over the targets.
    int32_t attackCount = 0;
    // Recorded for effects; the hit itself is the attacker's "NormalAttack" stats effect.
    int32_t dmgPer = 0;
    float additional = 0.0f;
    IUnit* attacker = nullptr;
    std::vector<IUnit*> targets;
    // Set by the freezing attack effect.
    bool isFrozen = false;

    // A single hit on the enemy side, one pass at 100 per cent; additional and targets stay.
    void Reset();
};
