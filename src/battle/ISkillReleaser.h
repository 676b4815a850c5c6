// What releases skills, and remembers the last release for the view, the effects and the hooks:
// its user, its targets, the slot skill and the target being processed. DefaultSkillReleaser is
// the one implementation; each battlefield owns one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class Battlefield;
class IUnit;
class SkillData;
class StatsSkillBase;

class ISkillReleaser {
public:
    virtual ~ISkillReleaser() = default;

    virtual Battlefield* Battle() const = 0;
    // The unit of the last release.
    virtual IUnit* User() const = 0;
    // The targets of the last release, or of the last effect of a configuration-table skill;
    // effects may replace them.
    virtual const std::vector<IUnit*>& Targets() const = 0;
    virtual void SetTargets(std::vector<IUnit*> targets) = 0;
    // The last slot skill released, or null.
    virtual ::SkillData* SkillData() const = 0;

    // Releases a slot skill: targets, effects per live target, events, hooks. Checks nothing.
    virtual void Use(IUnit* user, const std::shared_ptr<::SkillData>& skill) = 0;
    // Uses a configuration-table skill: trigger rolls, then its effects as named stats effects.
    virtual bool UseStatsSkill(IUnit* user, StatsSkillBase& holder,
                               const std::vector<IUnit*>& triggerUnits) = 0;
    // How often the unit occurs in Targets before the target being processed.
    virtual int32_t GetSameTargetCountByCurrentIndex(IUnit* unit) const = 0;
};
