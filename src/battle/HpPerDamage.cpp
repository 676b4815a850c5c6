/*
 * Rewrites a pending damage in place from the damaged unit's current HP and one skill argument.
 */
#include "battle/HpPerDamage.h"

#include <cmath>

#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillReads.h"

void HpPerDamage::OnDamage(SkillData* data, IUnit* damaged, int32_t& damage) {
    if (data == nullptr || damaged == nullptr) return;
    const float hp = damaged->GetProperty(Battle::PropertyId::HP);
    // Argument 15 at 230 HP gives 34.5, floored to 34.
    damage = static_cast<int32_t>(std::floor(data->GetArg() * 0.01f * hp));
}

void HpPerDamage::Reads(SkillReads& reads) const { reads.Always(); }
