/*
 * Creates a skill, prices and times it from its row, level and user, and runs its effects. OnUse
 * drives the work: it rewinds the argument cursor, lets the effects pull values through GetArg,
 * then stamps the time. The cooldown methods all work by moving or reading that one stamp against
 * BattleClock.
 */
#include "battle/SkillData.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleClock.h"
#include "battle/BehaviourAssets.h"
#include "battle/IUnit.h"
#include "config/CfgSkill.h"
#include "config/ConfigManager.h"
#include "platform/base/Log.h"

using Battle::PropertyId;

namespace {

// A skill without a user gets 0, which leaves cost and cooldown unmodified.
float UserProperty(const IUnit* user, PropertyId id) {
    return user == nullptr ? 0.0f : user->GetProperty(id);
}

}  // namespace

// Copying logic clones its effects and hooks; row and user are kept as plain pointers and must
// outlive the skill.
SkillData::SkillData(int32_t id, int32_t index, const SkillConfigLogic& logic,
                     const ::CfgSkill* row, IUnit* user)
    : _id(id),
      _index(index),
      _logic(std::make_unique<SkillConfigLogic>(logic)),
      _row(row),
      _user(user) {}

std::shared_ptr<SkillData> SkillData::CreateSkill(int32_t id, int32_t index, IUnit* user) {
    const SkillConfigLogic* asset = BehaviourAssets::Skill(id);
    const ::CfgSkill* row = ConfigManager::GetCfg<::CfgSkill>(id, true);
    if (asset == nullptr || row == nullptr) {
        platform::Log::Warning("skill " + std::to_string(id) +
                               " cannot be made without its behaviour asset and its CfgSkill row");
        return nullptr;
    }
    // Must be held by a shared_ptr, since SkillOwnedEffect locks weak_from_this to keep the skill
    // alive.
    return std::make_shared<SkillData>(id, index, *asset, row, user);
}

int32_t SkillData::CostMp() const {
    if (_row == nullptr) return 0;
    // Double precision so that round reductions land on whole numbers (30 less 10 % is 27).
    const double mp = _row->mp;
    const double reduce = UserProperty(_user, PropertyId::SKILL_COST_REDUCE_Per);
    // A cost of 30 with a reduction of 15 gives floor(30 - 4.5) = 25.
    return static_cast<int32_t>(std::floor(mp - reduce * 0.01 * mp));
}

float SkillData::GetCdTime() const {
    if (_row == nullptr) return 0.0f;
    const float cd = static_cast<float>(_row->cd);
    // SKILL_CD_PER is a fraction here, not a percent: cd 10, 0.2, a rate of 0.5 at level 3 and -1
    // second give 10 - 2 - 1 - 1 = 6.
    const float time = cd - UserProperty(_user, PropertyId::SKILL_CD_PER) * cd -
                       _row->upgrade_re_cd_rate * static_cast<float>(_level - 1) +
                       UserProperty(_user, PropertyId::SKILL_CD_SCEOND);
    return std::max(0.0f, time);
}

bool SkillData::IsInCd() const {
    // A ready skill answers without reading its user's properties.
    if (_lastUseTime <= 0.0f) return false;
    const float cdTime = GetCdTime();
    return cdTime > 0.0f && BattleClock::Now() - _lastUseTime < cdTime;
}

float SkillData::GetResidueCdTime() const {
    return std::max(0.0f, GetCdTime() + _lastUseTime - BattleClock::Now());
}

// Used at 12 with a cooldown of 8, the skill has 5 left at 15; Cooldown(3) moves the stamp to 9
// and leaves 2.
void SkillData::Cooldown(float seconds) { _lastUseTime -= seconds; }

void SkillData::ResetCd() { _lastUseTime = BattleClock::Now(); }

void SkillData::Refresh() { _lastUseTime = 0.0f; }

void SkillData::OnUse(ISkillReleaser* releaser, IUnit* target) {
    // The cursor is shared by all effects of this use: each starts where the one before stopped,
    // so their order decides who gets which argument.
    _argIndex = 0;
    for (const std::shared_ptr<ISkillEffect>& effect : _logic->effects) {
        if (effect) effect->OnUsed(releaser, target, this);
    }
    _lastUseTime = BattleClock::Now();
}

float SkillData::GetArg() {
    const float arg = _row == nullptr ? 0.0f : _row->GetUpgradeArg(_argIndex, _level);
    // The cursor moves even without a row, keeping later reads in step.
    ++_argIndex;
    return arg;
}

int32_t SkillData::GetArgInt() { return static_cast<int32_t>(GetArg()); }
