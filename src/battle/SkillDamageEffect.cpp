/*
 * Deals the user's damage to one target, then follows up with a freeze and heal or with a blast on
 * a kill. Each step takes its argument from the shared SkillData cursor only when it runs, so
 * flags and rolls decide which argument a later step gets. Reads mirrors that order.
 */
#include "battle/SkillDamageEffect.h"

#include <algorithm>

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/ISkillReleaser.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillReads.h"
#include "data/Common.h"

namespace Battle::Skill::Effect {

void DamageEffect::OnUsed(ISkillReleaser* releaser, IUnit* target, SkillData* data) {
    if (releaser == nullptr || target == nullptr || data == nullptr) return;
    IUnit* user = releaser->User();
    Battlefield* battle = releaser->Battle();
    if (user == nullptr || battle == nullptr) return;

    float rate = 1.0f;
    if (isDepthDivision) {
        // Two earlier hits give 1 x 0.5 x 0.5 = 0.25, so an argument of 120 counts as 30.
        rate = GetDepthDivisionRate(releaser->GetSameTargetCountByCurrentIndex(target), rate);
    }
    int32_t damage = user->CalcDamage(rate * data->GetArg());
    // The hook gets the computed damage and runs before it is dealt, so its change reaches the
    // target.
    if (const auto damager = data->ConfigLogic()->damager) damager->OnDamage(data, target, damage);
    battle->Damage(user, target, damage, DamageSource::Skill);

    bool frozen = false;
    // The flag is tested first so that no argument is used up without isFrozen. With arguments
    // 120, 30, 10 the 10 is the heal percent after a freeze; if the roll fails it is still unread
    // and serves the blast.
    if (isFrozen && Common::IsRandomRange(data->GetArg() * 100.0f)) {
        target->Frozen();
        target->ReBlood(data->GetArg() * target->GetProperty(PropertyId::HP_MAX) * 0.01f);
        frozen = true;
    }
    // Tested after the damage above, which may have killed the target.
    if (!frozen && isKillReDmg && target->IsDead()) {
        const int32_t blast = target->CalcDamage(data->GetArg());
        battle->Damage(user, AttackDamageType::Group, blast, DamageSource::Skill);
    }
}

void DamageEffect::Fields(BehaviourReader& reader) {
    reader.Field("isDepthDivision", isDepthDivision);
    reader.Field("isFrozen", isFrozen);
    reader.Field("isKillReDmg", isKillReDmg);
}

void DamageEffect::Reads(SkillReads& reads) const {
    reads.Always();
    reads.Damager();
    if (isFrozen) reads.Always();
    // The heal after a freeze and the blast after a kill without one take the same place.
    if (isFrozen || isKillReDmg) reads.Sometimes();
}

float DamageEffect::GetDepthDivisionRate(int32_t count, float num) {
    for (int32_t i = 0; i < count; ++i) num *= 0.5f;
    return num;
}

bool DamageEffect::IsDeadAnyone(const std::vector<IUnit*>& units) {
    return std::any_of(units.begin(), units.end(),
                       [](IUnit* unit) { return unit != nullptr && unit->IsDead(); });
}

}  // namespace Battle::Skill::Effect
