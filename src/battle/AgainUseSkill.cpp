#include "battle/AgainUseSkill.h"

#include <memory>

#include "battle/Battlefield.h"
#include "battle/IUnit.h"
#include "battle/ScopedFlag.h"
#include "battle/SkillData.h"

void AgainUseSkill::OnKill(IUnit* killer, IUnit*, SkillData* data) {
    if (_isReleasing || killer == nullptr || data == nullptr || killer->Battle() == nullptr) return;
    DefaultSkillReleaser& releaser = killer->Battle()->SkillReleaser();
    // The pass of the release whose target died: a second kill of the same release is ignored.
    if (releaser.KillPassId() == _lastKillPass) return;
    _lastKillPass = releaser.KillPassId();
    const std::shared_ptr<SkillData> skill = data->weak_from_this().lock();
    if (!skill) return;
    ScopedFlag releasing(_isReleasing);
    releaser.Use(killer, skill);
}
