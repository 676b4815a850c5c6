/*
 * Runs one buff's life, from entering through triggers and updates to removal. Entering starts the
 * timers and then the effects; later triggers come from outside or from the interval timer.
 * Effects and conditions may remove the buff in the middle of a walk, so each walk holds its own
 * reference to the configuration, and the enter and trigger walks stop once the buff is removed.
 * Expiry and disposal go through the unit's group instead of calling OnRemove directly.
 */
#include "battle/BuffData.h"

#include "battle/BattleClock.h"
#include "battle/Battlefield.h"
#include "battle/BehaviourAssets.h"
#include "battle/BuffGroup.h"
#include "battle/IBuffReset.h"
#include "battle/IUnit.h"

namespace {

// The timers repeat until the buff stops them.
constexpr int32_t kForever = 2147483647;

}  // namespace

BuffData::BuffData(int32_t id, std::string name, const BuffConfigData& config, IUnit* user,
                   BuffSource source)
    : _id(id),
      _source(source),
      _config(std::make_shared<BuffConfigData>(config)),
      _name(std::move(name)),
      _user(user),
      _createGameTime(BattleClock::Now()) {}

std::shared_ptr<BuffData> BuffData::CreateBuff(int32_t id, std::string name, IUnit* user,
                                               BuffSource source) {
    const BuffConfigData* asset = BehaviourAssets::Buff(id);
    if (asset == nullptr) return nullptr;
    return CreateBuff(id, std::move(name), *asset, user, source);
}

std::shared_ptr<BuffData> BuffData::CreateBuff(int32_t id, std::string name,
                                               const BuffConfigData& config, IUnit* user,
                                               BuffSource source) {
    return std::make_shared<BuffData>(id, std::move(name), config, user, source);
}

void BuffData::OnEnter() {
    if (IsRemoved()) return;
    // Must come before StartTimer, which decides on the expiry check by _duration and not by the
    // configuration.
    if (_config->duration > 0.0f) _duration = _config->duration;
    StartTimer(_user->Battle(), _user);
    EnterEffects();
    if (!IsRemoved()) _toggleConditionState = true;
}

void BuffData::StartTimer(Battlefield* battle, IUnit* unit) {
    if (IsRemoved() || battle == nullptr || unit == nullptr) return;
    // Comes before _timerBattle changes, since the old timer ids belong to the old battlefield's
    // list.
    StopTimers();
    _timerBattle = battle;
    // A weak reference keeps the timer list from prolonging the buff's life. It is empty unless a
    // shared_ptr owns the buff, and the timers would then do nothing.
    const std::weak_ptr<BuffData> weak = weak_from_this();
    if (_duration > 0.0f) {
        _expiryTimerId = battle->Timer().Delay(
            1.0f,
            [weak] {
                const std::shared_ptr<BuffData> self = weak.lock();
                if (!self || self->IsRemoved()) return;
                // Checked once a second, so expiry can come late: created and entered at 10.0 with
                // a duration of 2.5, the buff passes the checks at 11 and 12 and leaves at about
                // 13. The duration is read at each check, so SetDuration affects a running check.
                if (BattleClock::Now() >= self->_createGameTime + self->_duration) {
                    self->RemoveFromGroup();
                }
            },
            kForever);
    }
    if (_config->triggerIntervalTime > 0.0f) {
        _intervalTimerId = battle->Timer().Delay(
            _config->triggerIntervalTime,
            [weak] {
                const std::shared_ptr<BuffData> self = weak.lock();
                if (!self || self->IsRemoved()) return;
                self->OnTrigger(self->_user->Battle());
            },
            kForever);
    }
}

void BuffData::StopTimers() {
    if (_timerBattle != nullptr) {
        if (_expiryTimerId != 0) _timerBattle->Timer().Remove(_expiryTimerId);
        if (_intervalTimerId != 0) _timerBattle->Timer().Remove(_intervalTimerId);
    }
    _expiryTimerId = 0;
    _intervalTimerId = 0;
    _timerBattle = nullptr;
}

void BuffData::EnterEffects() {
    const std::shared_ptr<BuffConfigData> config = _config;
    Battlefield* battle = _user->Battle();
    // Set before the walk, so that an effect removing the buff midway still gets the remove
    // effects run by OnRemove.
    _effectsEntered = true;
    for (const auto& effect : config->effects) {
        if (effect) effect->OnEnter(battle, _user, this);
        if (IsRemoved()) return;
    }
}

void BuffData::RemoveEffects() {
    const std::shared_ptr<BuffConfigData> config = _config;
    IUnit* user = _user;
    Battlefield* battle = user->Battle();
    // Cleared first, so that a removal started by one of these effects does not run them a second
    // time. The walk then goes on to its end with the local user, even if _user has become null.
    _effectsEntered = false;
    for (const auto& effect : config->effects) {
        if (effect) effect->OnRemove(battle, user, this);
    }
}

void BuffData::OnTrigger(Battlefield* battle) {
    if (IsRemoved()) return;
    const std::shared_ptr<BuffConfigData> config = _config;
    for (const auto& condition : config->conditions) {
        if (condition && !condition->GetResult(battle, _user)) return;
        if (IsRemoved()) return;
    }
    if (config->maxTriggerCount > 0 && _maxTriggerCount >= config->maxTriggerCount) return;
    // Counted after the conditions, so a failed condition uses up nothing, and before the effects,
    // so an effect that triggers this buff again meets the new count. With a maximum of 2, the
    // third trigger stops above.
    ++_maxTriggerCount;
    for (const auto& effect : config->effects) {
        if (effect) effect->OnTrigger(battle, _user, this);
        if (IsRemoved()) return;
    }
}

void BuffData::OnUpdate() {
    if (IsRemoved() || _isRemoving) return;
    if (_config->isDisposable) {
        RemoveFromGroup();
        return;
    }
    if (!_config->toggleCondition) return;
    // Held only from here: the condition may remove the buff, and most buffs have none, so the
    // per-frame update of a plain buff touches no reference count.
    const std::shared_ptr<BuffConfigData> config = _config;
    const bool result = config->toggleCondition->GetResult(_user->Battle(), _user);
    // Only a change of the result acts; a condition that stays true does not enter the effects
    // again each frame.
    if (IsRemoved() || result == _toggleConditionState) return;
    _toggleConditionState = result;
    if (result && !_effectsEntered) {
        EnterEffects();
    } else if (!result && _effectsEntered) {
        RemoveEffects();
    }
}

// Entered effects stay entered, and the duration and creation time are kept. The timers run again
// only after another StartTimer or OnEnter.
void BuffData::Reset() {
    _layer = 0;
    _maxTriggerCount = 0;
    StopTimers();
    if (IsRemoved()) return;
    const std::shared_ptr<BuffConfigData> config = _config;
    for (const auto& effect : config->effects) {
        // The cast gives null for an empty place in the list as well as for an effect without
        // IBuffReset, so both are skipped.
        if (auto* resettable = dynamic_cast<IBuffReset*>(effect.get())) resettable->Reset();
    }
}

void BuffData::OnRemove() {
    if (IsRemoved() || _isRemoving) return;
    // IsRemoved stays false until _user is cleared below, so this flag is what turns away a second
    // removal or an update coming from a remove effect.
    _isRemoving = true;
    if (_effectsEntered) RemoveEffects();
    StopTimers();
    _config.reset();
    _user = nullptr;
    _layer = 0;
    _isRemoving = false;
}

// Does nothing when the unit has no group; the buff then keeps its unit and configuration.
void BuffData::RemoveFromGroup() {
    if (IsRemoved()) return;
    if (BuffGroup* group = _user->BuffGroup()) group->Remove(this);
}
