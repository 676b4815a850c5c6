/*
 * Makes a property follow a live count of enemies. OnEnter only sets up the timer; the first
 * change comes when the timer first calls Update, which applies the gap between the wanted bonus
 * and the one already given. Reset undoes both the bonus and the timer, and returns the run-time
 * state to its idle values.
 */
#include "battle/BuffPropertyBindEffect.h"

#include <memory>

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/BuffData.h"
#include "battle/IUnit.h"

namespace Battle::Buff {

void PropertyBindEffect::OnEnter(Battlefield* battle, IUnit* unit, BuffData* buff) {
    if (battle == nullptr || unit == nullptr || buff == nullptr) return;
    // An effect object entered twice without a removal keeps one timer, not two.
    Reset();
    user = unit;
    _timerBattle = battle;
    // The effect lives in its buff's configuration: it is there while the buff is not removed.
    const std::weak_ptr<BuffData> owner = buff->weak_from_this();
    // The callback holds a bare this, so it must check the weak owner before it touches the
    // effect; a strong reference here would keep the buff alive through its own timer.
    timerId = battle->Timer().DelayFrame(
        1,
        [this, owner] {
            const std::shared_ptr<BuffData> alive = owner.lock();
            if (alive && !alive->IsRemoved()) Update();
        },
        -1);
}

void PropertyBindEffect::Update() {
    if (user == nullptr) return;
    const float target = static_cast<float>(GetCurrentCount()) * value;
    // Only the change is applied: with value 2, going from 3 enemies to 2 moves the target from 6
    // to 4 and adds -2. Adding the full target each time would pile up.
    const float difference = target - currentInterval;
    if (difference == 0.0f) return;
    user->AddProperty(propertyId, difference);
    currentInterval = target;
}

// May be called repeatedly: the fields cleared at the end make a second call do nothing. The bonus
// must be taken back before user and currentInterval are cleared.
void PropertyBindEffect::Reset() {
    if (_timerBattle != nullptr && timerId != 0) _timerBattle->Timer().Remove(timerId);
    if (user != nullptr && currentInterval != 0.0f) {
        user->ReduceProperty(propertyId, currentInterval);
    }
    _timerBattle = nullptr;
    timerId = 0;
    user = nullptr;
    currentInterval = 0.0f;
}

int32_t PropertyBindEffect::GetCurrentCount() const {
    if (user == nullptr) return 0;
    Battlefield* battle = user->Battle();
    if (battle == nullptr) return 0;
    const CampType enemies = Battlefield::ToEnemyCampType(user->Camp());
    if (countMode == 2) return battle->GetUnitCount(enemies);
    if (countMode != 1) return 0;
    int32_t count = 0;
    battle->ForeachUnits(enemies, [&count](IUnit* enemy) {
        if (enemy != nullptr && enemy->IsAbnormal()) ++count;
    });
    return count;
}

void PropertyBindEffect::Fields(BehaviourReader& reader) {
    reader.Field("propertyId", propertyId);
    reader.Field("value", value);
    reader.Field("countMode", countMode);
}

}  // namespace Battle::Buff
