// The skill releaser of a battlefield (see ISkillReleaser).
//
// A slot-skill release (Use):
// 1. The candidates are the battlefield's filtered targets for the asset's filter and side. With a
//    target count of 1 or more the targets are that many random candidates (repeats allowed); else
//    the candidates the asset's Filter keeps; else all candidates.
// 2. For each picked entry whose unit is alive: the skill's effects for it (SkillData::OnUse).
//    Effects may replace Targets meanwhile; the walk stays on the picked entries.
// 3. UsedSkill on the user, TeamUsedSkill on the rest of its camp.
// 4. The killer hook for every entry, repeats included, whose unit was alive before the release and
//    is dead now; then the onUsed hook.
// A release without a live target leaves the cooldown where it was.
//
// A configuration-table skill (UseStatsSkill): no row or no effects: false. Unless the row is
// passive, every trigger is rolled (an integer 0-99 below its rate, then its condition) and none
// passing gives false. Then effect i of the row goes, as the stats effect "{id}_{i}", to every live
// unit of its target search, whose current targets are the previous effect's; UsedSkill and
// TeamUsedSkill follow. The slot skill of the last release stays.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/ISkillReleaser.h"

class DefaultSkillReleaser : public ISkillReleaser {
public:
    explicit DefaultSkillReleaser(Battlefield* battle) : _battle(battle) {}

    Battlefield* Battle() const override { return _battle; }
    IUnit* User() const override { return _user; }
    const std::vector<IUnit*>& Targets() const override { return _targets; }
    void SetTargets(std::vector<IUnit*> targets) override { _targets = std::move(targets); }
    ::SkillData* SkillData() const override { return _skillData.get(); }
    int32_t CurrentTargetIndex() const { return _currentTargetIndex; }

    void Use(IUnit* user, const std::shared_ptr<::SkillData>& skill) override;
    bool UseStatsSkill(IUnit* user, StatsSkillBase& holder,
                       const std::vector<IUnit*>& triggerUnits) override;
    int32_t GetSameTargetCountByCurrentIndex(IUnit* unit) const override;

    // Names the kill pass (step 4) whose killer hook is running: one id per release, kept through a
    // release started from inside the pass; 0 outside every pass. Lets a hook act once per
    // release.
    uint64_t KillPassId() const { return _killPassId; }

private:
    std::vector<IUnit*> PickTargets(IUnit* user, const ::SkillData& skill) const;

    Battlefield* _battle;
    IUnit* _user = nullptr;
    std::vector<IUnit*> _targets;
    std::shared_ptr<::SkillData> _skillData;
    int32_t _currentTargetIndex = 0;
    uint64_t _killPassId = 0;
    uint64_t _killPassCount = 0;
};
