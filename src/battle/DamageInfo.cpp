#include "battle/DamageInfo.h"

#include <algorithm>
#include <cmath>

#include "battle/IShield.h"
#include "battle/IUnit.h"

void DamageInfo::Reset(DamageSource source, int32_t amount, IUnit* damaged, IUnit* sourceUnit) {
    Source = source;
    baseDmg = std::max(1, amount);
    additional = 0;
    finalPer = 0;
    additionalPer = 0;
    eliminate = 0;
    reduction = 0;
    Shield = 0;
    isImmune = false;
    isDodge = false;
    isCrit = false;
    isReflection = false;
    DmgUnit = damaged;
    SourceUnit = sourceUnit;
    Damage = 0;
    recoveryBloodPer = 0;
    suckBlood = 0.0f;
}

void DamageInfo::CalcDamage() {
    if (isImmune || isDodge) {
        // A shield that registered for a dodged hit must not carry over to the next damage.
        Shields.clear();
        return;
    }

    const int32_t base = SourceUnit != nullptr ? SourceUnit->CalcDamage(*this) : baseDmg;
    // Single precision throughout, and halves to the even neighbour (the default rounding mode),
    // so a computed 2.5 gives 2 and 3.5 gives 4.
    const float rate = DmgUnit->GetProperty(Battle::PropertyId::ReduceRate) +
                       static_cast<float>(reduction) * 0.01f;
    const float baseValue = static_cast<float>(base);
    const float value = (static_cast<float>(base + additional - eliminate) - rate * baseValue) *
                        (1.0f + static_cast<float>(finalPer) * 0.01f);
    Damage = std::max(0, static_cast<int32_t>(std::nearbyint(value)));

    if (Shields.empty()) return;
    for (IShield* shield : Shields) {
        if (Damage < 1) break;
        if (shield == nullptr) continue;
        const int32_t absorbed = std::min(shield->Residue(), Damage);
        Damage -= absorbed;
        Shield += absorbed;
        shield->Reduce(*this, absorbed);
    }
    Shields.clear();
}
