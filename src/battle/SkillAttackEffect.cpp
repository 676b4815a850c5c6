/*
 * Makes the target attack repeatedly, gathers the units hit and hands them to the releaser as its
 * new targets.
 */
#include "battle/SkillAttackEffect.h"

#include <vector>

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/ISkillReleaser.h"
#include "battle/SkillData.h"
#include "battle/SkillReads.h"

namespace Battle::Skill::Effect {

void AttackEffect::OnUsed(ISkillReleaser* releaser, IUnit* target, SkillData* data) {
    if (releaser == nullptr || releaser->Battle() == nullptr || data == nullptr) return;
    attackCount = data->GetArgInt();
    std::vector<IUnit*> hits;
    // An argument of 2.9 gives two passes; zero or less gives none.
    for (int32_t i = 0; i < attackCount; ++i) {
        std::vector<IUnit*> hit = releaser->Battle()->Attack(target, 100, 1);
        hits.insert(hits.end(), hit.begin(), hit.end());
    }
    // Set once after all passes, so with no hits the releaser's targets become empty.
    releaser->SetTargets(std::move(hits));
}

void AttackEffect::Fields(BehaviourReader& reader) { reader.Field("attackCount", attackCount); }

void AttackEffect::Reads(SkillReads& reads) const { reads.Always(); }

}  // namespace Battle::Skill::Effect
