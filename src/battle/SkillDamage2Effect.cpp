/*
 * Turns one use of a skill into damage and, when hits land, a shield or heal sized by the total. A
 * damage hook in the skill replaces that whole path. Otherwise OnUsed draws its arguments from the
 * SkillData cursor in a fixed order, and Reads declares the same number for the same flags, so the
 * two must change together.
 */
#include "battle/SkillDamage2Effect.h"

#include <cmath>
#include <memory>
#include <vector>

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/ISkillReleaser.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillReads.h"
#include "battle/SkillShieldEffect.h"
#include "config/CfgSkill.h"

namespace Battle::Skill::Effect {

void Damage2Effect::OnUsed(ISkillReleaser* releaser, IUnit* target, SkillData* data) {
    if (releaser == nullptr || releaser->Battle() == nullptr || target == nullptr ||
        data == nullptr) {
        return;
    }
    Battlefield* battle = releaser->Battle();
    IUnit* user = releaser->User();
    if (user == nullptr)
        return;
    // This branch reads no argument and leaves the releaser's targets as they were.
    if (const auto damager = data->ConfigLogic()->damager) {
        int32_t damage = 0;
        damager->OnDamage(data, target, damage);
        battle->Damage(user, target, damage, DamageSource::Skill);
        return;
    }
    const int32_t damage = target->CalcDamage(data->GetArg());
    std::vector<IUnit*> hits = battle->Damage(user, dmgType, damage, DamageSource::Skill);
    // Counted before the move below, which gives the list away.
    const auto hitCount = static_cast<int32_t>(hits.size());
    releaser->SetTargets(std::move(hits));
    if (hitCount == 0)
        return;
    // Double precision, so that round percents of the total stay round.
    const double total = static_cast<double>(damage) * hitCount;
    if (isShield) {
        // Two separate statements fix the order: percent first, then seconds. With 50 damage on 3
        // units the total is 150, and 25 percent gives floor(37.5) = 37.
        const float percent = data->GetArg();
        const float seconds = data->GetArg();
        auto shield = std::make_shared<ShieldEffect>();
        shield->currentShield = static_cast<int32_t>(std::floor(percent * 0.01 * total));
        const std::string name =
            data->CfgSkill() != nullptr ? data->CfgSkill()->name : std::string();
        target->Shield(data->Id(), name, seconds, shield, BuffSource::Skill);
    } else if (isReBlood) {
        target->ReBlood(static_cast<float>(std::floor(data->GetArg() * 0.01 * total)));
    }
}

void Damage2Effect::Fields(BehaviourReader& reader) {
    reader.Field("dmgType", dmgType);
    reader.Field("isShield", isShield);
    reader.Field("isReBlood", isReBlood);
}

void Damage2Effect::Reads(SkillReads& reads) const {
    reads.OnlyDamager();
    // One argument for the damage, plus two for a shield or one for a heal; isShield wins when
    // both flags are set, as in OnUsed.
    reads.Always(1 + (isShield ? 2 : (isReBlood ? 1 : 0)));
}

}  // namespace Battle::Skill::Effect
