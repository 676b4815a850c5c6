// The buff effect "Buff.DamageEffect": at each trigger it reshapes the current damage record, in
// this order: a flat bonus of floor(the carrier's additionalPropertyId x additionalPropertyPer %),
// additionalPer, recoveryBloodPer and finalPer added, reductionPer added (times the number of units
// in the carrier's enemy camp with isEnemyCount), then the immune and dodge flags. Values of 0 or
// below add nothing.
//
// Its changes count for the damage being computed when its buff triggers at CalcDamage or
// BeHarmBefore. Kept as designed: like every damage-record effect it acts only on damages that
// raise the damage events, never on a normal hit (a stats effect) nor on poison (Buff damage).
#pragma once

#include <cstdint>

#include "battle/BehaviourKind.h"
#include "battle/IBuffEffect.h"
#include "battle/PropertyId.h"

namespace Battle::Buff {

class DamageEffect : public BehaviourKind<DamageEffect, IBuffEffect> {
public:
    PropertyId additionalPropertyId{};
    int32_t additionalPropertyPer = 0;
    int32_t additionalPer = 0;
    int32_t recoveryBloodPer = 0;
    int32_t finalPer = 0;
    int32_t reductionPer = 0;
    bool isEnemyCount = true;
    bool isImmune = false;
    bool isDodge = false;

    void OnTrigger(Battlefield* battle, IUnit* unit, BuffData* buff) override;
    void OnEnter(Battlefield*, IUnit*, BuffData*) override {}
    void OnRemove(Battlefield*, IUnit*, BuffData*) override {}
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Buff
