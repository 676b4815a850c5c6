// One change an effect makes to the set it lands on, its values computed when it is applied with
// the source set first and the landing set second in every expression:
// - Add: an instant change of the stat by the value (a health change shows as a modification).
// - Lasting: the same change, recorded with what it actually gave and given back at removal.
// - Damage: an instant hit on the stat. d := value; on a chance of critChance, d x critFactor;
//   then d x (1 - reduce) - defence, rounded half to even, at least 1. The landing set's absorb
//   stat takes what it can first, the rest leaves the stat, and the source's same stat gains
//   d x drain. Absent expressions read 0 (critFactor: 1).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/stats/StatExpression.h"

namespace platform {

enum class EffectOp { Add, Lasting, Damage };

struct EffectChange {
    EffectOp op = EffectOp::Add;
    std::string stat;
    int32_t statId = -1;
    std::shared_ptr<const StatExpression> value;
    std::shared_ptr<const StatExpression> critChance;
    std::shared_ptr<const StatExpression> critFactor;
    std::shared_ptr<const StatExpression> reduce;
    std::shared_ptr<const StatExpression> defence;
    std::shared_ptr<const StatExpression> drain;
    std::string absorb;
    int32_t absorbId = -1;
};

}  // namespace platform
