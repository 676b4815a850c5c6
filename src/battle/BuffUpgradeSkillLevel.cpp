/*
 * Raises the level of the battle's NewSkill record on each trigger, then logs the level read back
 * from it, so the line shows the result and not the amount added.
 */
#include "battle/BuffUpgradeSkillLevel.h"

#include <string>

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "platform/base/Log.h"

namespace Battle::Buff {

void UpgradeSkillLevel::OnTrigger(Battlefield* battle, IUnit*, BuffData*) {
    if (battle == nullptr) return;
    battle->NewSkill().Upgrade(upgradeLevel);
    platform::Log::Info("UpgradeSkillLevel  " + std::to_string(battle->NewSkill().level));
}

void UpgradeSkillLevel::Fields(BehaviourReader& reader) {
    reader.Field("upgradeLevel", upgradeLevel);
}

}  // namespace Battle::Buff
