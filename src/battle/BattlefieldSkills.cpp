// Slot skills and configuration-table skills on the battlefield.
#include "battle/AbnormalStateType.h"
#include "battle/Battlefield.h"
#include "battle/BuffGroup.h"
#include "battle/IBattleView.h"
#include "battle/IUnit.h"
#include "battle/SkillGroup.h"
#include "battle/StatsSkillBase.h"
#include "config/Skill.h"
#include "platform/base/Log.h"

namespace {

// A unit without a buff group counts as free of the state, so callers need no null check of their
// own.
bool HasState(IUnit* unit, AbnormalStateType state) {
    const BuffGroup* group = unit->BuffGroup();
    return group != nullptr && group->IsAbnormalState(state);
}

}  // namespace

// The new skill is published in _newSkill before the NewSkill event. The level is read back from
// there afterwards, so a trigger that changes _newSkill.level during the event decides the level
// that reaches the skill group.
void Battlefield::AddSkill(IUnit* user, int32_t skillId, int32_t slot, int32_t level) {
    if (user == nullptr) return;
    _newSkill = NewSkillInfo{skillId, level};
    OnTriggerEvent(EventType::NewSkill, user);
    if (::SkillGroup* group = user->SkillGroup()) group->Add(skillId, slot, _newSkill.level);
}

// Refusals are tested in the order cooldown, MP, silenced, frozen, and the first that applies ends
// the call with nothing spent. withOutTips mutes only the on-screen tips; the frozen case is
// logged either way.
bool Battlefield::TryUseSkill(IUnit* user, int32_t slot, bool withOutTips) {
    if (user == nullptr || user->SkillGroup() == nullptr) return false;
    const std::shared_ptr<SkillData> skill = user->SkillGroup()->Share(slot);
    if (!skill) return false;
    const auto refuse = [&](const char* tips) {
        if (!withOutTips && _view != nullptr) _view->OnTips(tips);
        return false;
    };
    if (skill->IsInCd()) return refuse("技能冷却中");
    const int32_t cost = skill->CostMp();
    // Having exactly the cost is enough: with a cost of 50, 50 MP passes and 49 is refused.
    if (user->GetProperty(Battle::PropertyId::MP) < static_cast<float>(cost)) {
        return refuse("能量不足");
    }
    if (HasState(user, AbnormalStateType::Silent)) return refuse("沉默中 无法使用技能");
    if (HasState(user, AbnormalStateType::Frozen)) {
        platform::Log::Warning("冻结中 无法使用技能");
        return false;
    }
    // MP is paid before UseSkill raises its event, so triggers on that event already see the
    // reduced value.
    user->AddProperty(Battle::PropertyId::MP, static_cast<float>(-cost));
    UseSkill(user, skill);
    return true;
}

void Battlefield::UseSkill(IUnit* user, const std::shared_ptr<SkillData>& skill) {
    if (user == nullptr || !skill) return;
    // The parameter is a reference to someone else's pointer. This own share keeps the skill alive
    // if a trigger of the event replaces or drops that pointer.
    const std::shared_ptr<SkillData> keep = skill;
    OnTriggerEvent(EventType::UseSkill, user);
    _skillReleaser.Use(user, keep);
    if (_view != nullptr) _view->OnUsedSkill(&_skillReleaser, 0);
}

// Skips the cooldown, MP and state checks of TryUseSkill. The holder lives on the stack for this
// call only, and the UseSkill event has already been raised even when the releaser declines and
// the result is false.
bool Battlefield::ForceUseSkill(IUnit* user, const QuarnConfig::Skill* row,
                                const std::vector<IUnit*>& triggerUnits) {
    if (user == nullptr || row == nullptr || row->effect().empty()) return false;
    StatsSkillBase holder(row, user, &_skillReleaser, 0);
    OnTriggerEvent(EventType::UseSkill, user);
    if (!_skillReleaser.UseStatsSkill(user, holder, triggerUnits)) return false;
    if (_view != nullptr) _view->OnUsedSkill(&_skillReleaser, row->is_passive());
    return true;
}

void Battlefield::ForceUseSkill(IUnit* user, int32_t skillId) {
    if (user == nullptr || user->SkillGroup() == nullptr) return;
    UseSkill(user, user->SkillGroup()->CreateSingleSkill(skillId, 1));
}

void Battlefield::ForceRemoveSkill(IUnit* user, const QuarnConfig::Skill* row) {
    if (user == nullptr || row == nullptr) return;
    for (size_t i = 0; i < row->effect().size(); ++i) {
        // Effects are addressed by row id and position: a row "3001" with two effects removes
        // "3001_0" and "3001_1". The key must match the one the effect was added under.
        user->RemoveEffect(row->id() + "_" + std::to_string(i));
    }
}

void Battlefield::UpgradeSkill(IUnit* user, int32_t slot) {
    if (user == nullptr || user->SkillGroup() == nullptr) return;
    if (SkillData* skill = user->SkillGroup()->GetByIndex(slot)) skill->UpgradeSkill(1);
}
