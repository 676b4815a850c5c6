/*
 * Releases skills for a unit in two ways: Use runs a skill's configured logic on picked targets,
 * and UseStatsSkill adds the effects of a skill row to the units each effect searches for. Both
 * write the same _user, _targets and _currentTargetIndex, so a release started from within another
 * overwrites them. Both raise UsedSkill and then TeamUsedSkill once the effects have been applied.
 * Use then goes on to the kill hook and, last, the used hook.
 */
#include "battle/DefaultSkillReleaser.h"

#include <algorithm>
#include <string>

#include "battle/Battlefield.h"
#include "battle/EnumNames.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/StatsSkillBase.h"
#include "config/Skill.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

bool IsAlive(const IUnit* unit) { return unit != nullptr && !unit->IsDead(); }

}  // namespace

std::vector<IUnit*> DefaultSkillReleaser::PickTargets(IUnit* user, const ::SkillData& skill) const {
    const SkillConfigLogic& logic = *skill.ConfigLogic();
    std::vector<IUnit*> candidates =
        _battle->GetTargets(user, logic.targetFilter, logic.targetType);
    // Leaving here keeps the draw below from an empty range.
    if (candidates.empty()) return candidates;
    if (logic.targetCount >= 1) {
        std::vector<IUnit*> picks;
        picks.reserve(static_cast<size_t>(logic.targetCount));
        const auto count = static_cast<int32_t>(candidates.size());
        // Draws with replacement: a targetCount of 3 over two candidates gives three entries, so
        // at least one unit appears more than once.
        for (int32_t i = 0; i < logic.targetCount; ++i) {
            picks.push_back(candidates[static_cast<size_t>(platform::Random::Range(0, count))]);
        }
        return picks;
    }
    if (logic.Filter) {
        const std::shared_ptr<ISkillTargetFilter> filter = logic.Filter;
        // A true IsFilter removes the unit.
        std::erase_if(candidates, [&filter](IUnit* unit) { return filter->IsFilter(unit); });
    }
    return candidates;
}

void DefaultSkillReleaser::Use(IUnit* user, const std::shared_ptr<::SkillData>& skill) {
    if (user == nullptr || !skill || skill->ConfigLogic() == nullptr) return;
    // Held for the whole release: an effect or hook may take the skill out of its slot.
    const std::shared_ptr<::SkillData> keep = skill;
    _skillData = keep;
    _user = user;
    // A unit counts as killed by this release only when it was alive before it.
    const std::vector<IUnit*> aliveBefore = _battle->GetUnits(CampType::All, IsAlive);

    _targets = PickTargets(user, *keep);
    // The targets as picked: an effect that replaces Targets (with the units its attacks hit)
    // changes what the view and the hooks see, not who else the skill reaches.
    const std::vector<IUnit*> picked = _targets;
    for (size_t i = 0; i < picked.size(); ++i) {
        _currentTargetIndex = static_cast<int32_t>(i);
        // Checked again at each entry, since an earlier OnUse may have killed the unit.
        if (IsAlive(picked[i])) keep->OnUse(this, picked[i]);
    }

    _battle->OnTriggerEvent(EventType::UsedSkill, user);
    _battle->OnTriggerEventByCamp(EventType::TeamUsedSkill, user);

    const SkillConfigLogic& logic = *keep->ConfigLogic();
    if (const std::shared_ptr<ISKillKiller> killer = logic.killer) {
        // A release started by the hook replaces Targets; this pass goes over its own entries.
        const std::vector<IUnit*> entries = _targets;
        // A hook can start another release with its own kill pass, so the outer id is put back
        // afterwards; the count only grows, which gives each pass its own id. A unit listed twice
        // reaches OnKill twice under one id.
        const uint64_t outerPass = _killPassId;
        _killPassId = ++_killPassCount;
        for (IUnit* unit : entries) {
            if (unit == nullptr || !unit->IsDead()) continue;
            if (std::find(aliveBefore.begin(), aliveBefore.end(), unit) == aliveBefore.end()) {
                continue;
            }
            killer->OnKill(user, unit, keep.get());
        }
        _killPassId = outerPass;
    }
    if (const std::shared_ptr<ISkillUsed> onUsed = logic.onUsed) onUsed->OnUsed(this);
}

bool DefaultSkillReleaser::UseStatsSkill(IUnit* user, StatsSkillBase& holder,
                                         const std::vector<IUnit*>& triggerUnits) {
    const QuarnConfig::Skill* row = holder.StatsSkill();
    if (user == nullptr || row == nullptr || row->effect().empty()) return false;

    // Passive skills roll their triggers in the unit.
    if (!row->trigger().empty() && row->is_passive() != 1) {
        // One passing trigger is enough, though the rest are still rolled. Rate 30 passes on rolls
        // 0 to 29, rate 100 on all, rate 0 on none.
        bool passed = false;
        for (const QuarnConfig::SkillTrigger& trigger : row->trigger()) {
            if (platform::Random::Range(0, 100) >= trigger.rate()) continue;
            if (trigger.condition().empty() ||
                user->CheckCondition(trigger.condition(), triggerUnits)) {
                passed = true;
            }
        }
        if (!passed) return false;
    }

    _user = user;
    const std::vector<QuarnConfig::SkillEffect>& effects = row->effect();
    for (size_t i = 0; i < effects.size(); ++i) {
        const QuarnConfig::SkillEffect& effect = effects[i];
        const std::string name = row->id() + "_" + std::to_string(i);
        const QuarnConfig::TypeWithCount& search = effect.search_target();
        const BattleSearchStateFilter filter =
            EnumFromText<BattleSearchStateFilter>(search.target_state())
                .value_or(BattleSearchStateFilter::None);
        const auto scope = static_cast<BattleSearchTargetScope>(search.target());
        // Each search also gets the list left by the one before, so the order of the effects in
        // the row matters.
        _targets =
            _battle->GetBattleUnit(user, scope, filter, search.count(), _targets, triggerUnits);
        // Goes by index, with the size read anew, because AddEffect may lead to a change of
        // _targets that would break an iterator.
        for (size_t j = 0; j < _targets.size(); ++j) {
            _currentTargetIndex = static_cast<int32_t>(j);
            IUnit* target = _targets[j];
            if (!IsAlive(target)) continue;
            platform::Log::Warning(target->Name() + "AddEffect:" + name);
            target->AddEffect(&effect, name, user);
        }
    }

    _battle->OnTriggerEvent(EventType::UsedSkill, user);
    _battle->OnTriggerEventByCamp(EventType::TeamUsedSkill, user);
    return true;
}

// Counts the unit's entries before the current one, which is not included: in A, B, A at index 2,
// A gives 1. The index is clamped because _targets may have been replaced by a shorter list.
int32_t DefaultSkillReleaser::GetSameTargetCountByCurrentIndex(IUnit* unit) const {
    const size_t end =
        std::min(_targets.size(), static_cast<size_t>(std::max(0, _currentTargetIndex)));
    const auto last = _targets.begin() + static_cast<std::ptrdiff_t>(end);
    return static_cast<int32_t>(std::count(_targets.begin(), last, unit));
}
