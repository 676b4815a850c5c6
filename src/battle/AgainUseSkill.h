// The kill hook "Hook.AgainUseSkill": a kill releases the skill again for the killer through the
// battlefield's releaser (new targets, effects and hooks; no cost, no UseSkill event, no report to
// the view). At most one re-release follows a release, however many of its targets died, and the
// re-release's own kills release nothing more, so a chain always ends.
#pragma once

#include <cstdint>

#include "battle/BehaviourKind.h"
#include "battle/ISKillKiller.h"

class AgainUseSkill : public BehaviourKind<AgainUseSkill, ISKillKiller> {
public:
    void OnKill(IUnit* killer, IUnit* dead, SkillData* data) override;

private:
    // Written at run time, in the skill's own clone.
    bool _isReleasing = false;
    uint64_t _lastKillPass = 0;
};
