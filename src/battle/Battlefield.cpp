/*
 * Holds the units of both camps and runs a fight's ticks, events and trigger rules over them. The
 * caller brackets the fight with StartRound and EndRound; in between, OnUpdate advances the timers
 * and then the units. An event reaches a unit's buffs first and then the rules whose user it is,
 * and one shared flag drops an event raised while another is being dispatched. _triggers and
 * _triggerKeys are parallel lists, so each change must touch both at the same index. Event walks
 * go over copies, because a handler may add or remove units, buffs or rules.
 */
#include "battle/Battlefield.h"

#include <algorithm>
#include <utility>

#include "battle/BuffData.h"
#include "battle/BuffGroup.h"
#include "battle/IUnit.h"
#include "battle/ScopedFlag.h"
#include "battle/SkillGroup.h"
#include "platform/base/Log.h"

namespace {

// Empties a walk buffer when the walk ends, also by an error, so it holds no references between
// walks.
template <typename T>
struct ClearOnExit {
    std::vector<T>& list;
    // clear() keeps the capacity, so the next walk can refill the buffer without a new allocation.
    ~ClearOnExit() { list.clear(); }
};

}  // namespace

Battlefield::Battlefield() {
    // Held by pointer, so _damageInfo stays valid when the list of records grows.
    _damageRecords.push_back(std::make_unique<::DamageInfo>());
    _damageInfo = _damageRecords.back().get();
}

Battlefield::~Battlefield() = default;

// --- Rounds and the tick ---------------------------------------------------------------------

void Battlefield::StartRound() {
    // Sent before the flag is set, so on a first start handlers run while OnUpdate still does
    // nothing.
    OnTriggerEvent(EventType::RoundStart);
    _isStart = true;
}

void Battlefield::EndRound() {
    _secondTimer = 0.0f;
    _isStart = false;
    // No damage of one fight may land in the next.
    for (size_t i = _waitingDmgHead; i < _waitingDmgQueue.size(); ++i) {
        // Only from the head on: with 5 entries and the head at 3, records 3 and 4 are released.
        ReleaseRecord(_waitingDmgQueue[i]);
    }
    _waitingDmgQueue.clear();
    _waitingDmgHead = 0;
    // Last, so handlers find the round stopped and the queue empty.
    OnTriggerEvent(EventType::RoundEnd);
}

void Battlefield::OnUpdate(float deltaTime) {
    if (_isPause || !_isStart) return;
    _timer.OnUpdate(deltaTime);

    // Collected after the timers ran, so units they added or removed are already taken into
    // account.
    _tickUnits.clear();
    CollectUnits(CampType::All, _tickUnits);
    ClearOnExit<IUnit*> clear{_tickUnits};
    // Indexing: a unit's update may start another tick's worth of work, never another tick.
    for (size_t i = 0; i < _tickUnits.size(); ++i) {
        if (_tickUnits[i] != nullptr) _tickUnits[i]->OnUpdate();
    }
}

void Battlefield::OnSecondUpdate(float deltaTime) {
    _secondTimer += deltaTime;
    if (_secondTimer < 1.0f) return;
    // Set to zero, not reduced by one: steps of 0.6 fire at 1.2 and the extra 0.2 is dropped, and
    // a long step gives one pass, not several.
    _secondTimer = 0.0f;
    for (IUnit* unit : GetUnits(CampType::Enemy)) {
        ::SkillGroup* group = unit == nullptr ? nullptr : unit->SkillGroup();
        if (group == nullptr) continue;
        // A copy: a use may change the slots.
        const auto skills = group->Skills();
        for (const std::shared_ptr<SkillData>& skill : skills) {
            // The cooldown is asked just before each use, so the effect of an earlier skill on it
            // counts.
            if (skill && !skill->IsInCd()) UseSkill(unit, skill);
        }
    }
}

// --- Units -----------------------------------------------------------------------------------

std::vector<IUnit*>* Battlefield::CampSet(CampType camp) {
    switch (camp) {
        case CampType::Player: return &_playerUnits;
        case CampType::Enemy: return &_enemyUnits;
        // All and other values have no single list; callers treat null as no units, and AddUnit
        // warns.
        default: return nullptr;
    }
}

const std::vector<IUnit*>* Battlefield::CampSet(CampType camp) const {
    return const_cast<Battlefield*>(this)->CampSet(camp);
}

// Appends without clearing, players before enemies; a reused buffer must be cleared first.
void Battlefield::CollectUnits(CampType camp, std::vector<IUnit*>& out) const {
    if (camp == CampType::All) {
        out.insert(out.end(), _playerUnits.begin(), _playerUnits.end());
        out.insert(out.end(), _enemyUnits.begin(), _enemyUnits.end());
        return;
    }
    const std::vector<IUnit*>* set = CampSet(camp);
    if (set != nullptr) out.insert(out.end(), set->begin(), set->end());
}

void Battlefield::AddUnit(IUnit* unit) {
    if (unit == nullptr) return;
    std::vector<IUnit*>* set = CampSet(unit->Camp());
    if (set == nullptr) {
        platform::Log::Warning("Battlefield.AddUnit: a unit must be of the Player or Enemy camp: " +
                               unit->Name());
        return;
    }
    if (std::find(set->begin(), set->end(), unit) == set->end()) set->push_back(unit);
}

// Also drops the rules whose user is the unit, without resetting them, even if the unit was in no
// camp list. The result speaks only of the camp list.
bool Battlefield::RemoveUnit(IUnit* unit) {
    if (unit == nullptr) return false;
    bool removed = false;
    if (std::vector<IUnit*>* set = CampSet(unit->Camp())) {
        auto it = std::find(set->begin(), set->end(), unit);
        if (it != set->end()) {
            set->erase(it);
            removed = true;
        }
    }
    // Backwards, so an erase shifts only entries already looked at.
    for (size_t i = _triggers.size(); i-- > 0;) {
        if (_triggerKeys[i].user != unit) continue;
        _triggers.erase(_triggers.begin() + static_cast<std::ptrdiff_t>(i));
        _triggerKeys.erase(_triggerKeys.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return removed;
}

void Battlefield::DeadUnit(IUnit* unit) {
    // Before RemoveUnit, which takes away the unit's rules. OnTriggerEvent's own guards still
    // hold: the event is dropped during another dispatch or when IsDead is already true.
    OnTriggerEvent(EventType::Dead, unit);
    RemoveUnit(unit);
    RemoveEquipObjs(unit);
    if (unit == nullptr) return;
    // Left behind, the buffs' timers would go on firing for a unit that is gone, fight after fight.
    if (::BuffGroup* group = unit->BuffGroup()) {
        // The unit is off the battlefield: its buffs' remove effects report nothing to the view.
        struct Mute {
            IBattleView*& view;
            IBattleView* kept;
            // Puts the view back on every way out, also by an exception.
            ~Mute() { view = kept; }
        } mute{_view, std::exchange(_view, nullptr)};
        for (const std::shared_ptr<BuffData>& buff : group->Buffs()) group->Remove(buff.get());
    }
}

void Battlefield::ClearUnits() {
    // A copy, so a unit's Clear can change the camp lists without disturbing the walk.
    std::vector<IUnit*> units;
    CollectUnits(CampType::All, units);
    for (IUnit* unit : units) {
        if (unit != nullptr) unit->Clear();
    }
    _playerUnits.clear();
    _enemyUnits.clear();
}

std::vector<IUnit*> Battlefield::GetUnits(CampType camp, const UnitPredicate& predicate) const {
    std::vector<IUnit*> units;
    CollectUnits(camp, units);
    if (predicate) std::erase_if(units, [&predicate](IUnit* u) { return !predicate(u); });
    return units;
}

std::vector<IUnit*> Battlefield::GetEnemies(CampType camp, const UnitPredicate& predicate) const {
    return GetUnits(ToEnemyCampType(camp), predicate);
}

int32_t Battlefield::GetUnitCount(CampType camp) const {
    if (camp == CampType::All) {
        return static_cast<int32_t>(_playerUnits.size() + _enemyUnits.size());
    }
    const std::vector<IUnit*>* set = CampSet(camp);
    return set == nullptr ? 0 : static_cast<int32_t>(set->size());
}

int32_t Battlefield::GetEnemiesCount(CampType camp) const {
    return GetUnitCount(ToEnemyCampType(camp));
}

CampType Battlefield::ToEnemyCampType(CampType camp) {
    // Anything but Player maps to Player, All included, so GetEnemies(All) gives the player's
    // units.
    return camp == CampType::Player ? CampType::Enemy : CampType::Player;
}

void Battlefield::ForeachUnits(const UnitCallback& callback) const {
    ForeachUnits(CampType::Player, callback);
    ForeachUnits(CampType::Enemy, callback);
}

// Walks the live list. A callback that removes A from A, B, C while handling A makes the walk skip
// B, so use ForeachUnitsSafe or a list from GetUnits when units may come or go.
void Battlefield::ForeachUnits(CampType camp, const UnitCallback& callback) const {
    if (!callback) return;
    if (camp == CampType::All) {
        ForeachUnits(callback);
        return;
    }
    const std::vector<IUnit*>* set = CampSet(camp);
    if (set == nullptr) return;
    // Indexing keeps a careless callback that changes the camp from reading freed storage.
    for (size_t i = 0; i < set->size(); ++i) callback((*set)[i]);
}

void Battlefield::ForeachUnitsSafe(const UnitCallback& callback) const {
    if (!callback) return;
    // A unit taken off the battlefield during the walk still gets its call.
    for (IUnit* unit : GetUnits(CampType::All)) {
        if (unit != nullptr) callback(unit);
    }
}

// --- Events ----------------------------------------------------------------------------------

void Battlefield::OnTriggerEvent(EventType event) {
    // Inside a dispatch every one-unit dispatch below would be dropped anyway; leaving early also
    // keeps the shared unit buffer from being refilled under the outer walk.
    if (_isTriggeringEvent) return;
    _dispatchUnits.clear();
    CollectUnits(CampType::All, _dispatchUnits);
    ClearOnExit<IUnit*> clear{_dispatchUnits};
    for (size_t i = 0; i < _dispatchUnits.size(); ++i) OnTriggerEvent(event, _dispatchUnits[i]);
}

void Battlefield::OnTriggerEventByCamp(EventType event, IUnit* unit) {
    if (unit == nullptr || unit->IsDead() || _isTriggeringEvent) return;
    _dispatchUnits.clear();
    CollectUnits(unit->Camp(), _dispatchUnits);
    ClearOnExit<IUnit*> clear{_dispatchUnits};
    for (size_t i = 0; i < _dispatchUnits.size(); ++i) {
        // The unit itself is left out; only the others of its camp hear the event.
        if (_dispatchUnits[i] != unit) OnTriggerEvent(event, _dispatchUnits[i]);
    }
}

void Battlefield::OnTriggerEvent(EventType event, IUnit* unit) {
    if (unit == nullptr || _isTriggeringEvent || unit->IsDead()) return;
    // Events raised by a buff or rule from here on are dropped, not kept for later.
    ScopedFlag dispatching(_isTriggeringEvent);

    if (::BuffGroup* group = unit->BuffGroup()) {
        // Only the buffs with a timing at this event act on it.
        _dispatchBuffs.clear();
        for (const std::shared_ptr<BuffData>& buff : group->BuffList()) {
            const BuffConfigData* config = buff->ConfigLogic();
            if (config != nullptr &&
                (config->triggerTiming == event || config->resetTiming == event ||
                 config->removeTiming == event)) {
                // The shared pointer keeps a buff alive even if an earlier one removes it.
                _dispatchBuffs.push_back(buff);
            }
        }
        ClearOnExit<std::shared_ptr<BuffData>> clear{_dispatchBuffs};
        for (const std::shared_ptr<BuffData>& buff : _dispatchBuffs) {
            const BuffConfigData* config = buff->ConfigLogic();
            if (config == nullptr) continue;  // removed meanwhile
            // Read the three timings first: a trigger may remove the buff and its configuration.
            const EventType trigger = config->triggerTiming;
            const EventType reset = config->resetTiming;
            const EventType remove = config->removeTiming;
            if (event == trigger) buff->OnTrigger(this);
            if (event == reset) buff->Reset();
            // Removal comes last, so a buff with the same event for all three timings acts, resets
            // and then goes.
            if (event == remove) {
                // The group is asked for again, so a change made by the trigger is taken into
                // account.
                if (::BuffGroup* current = unit->BuffGroup()) current->Remove(buff.get());
            }
        }
    }

    if (_triggers.empty()) return;
    _dispatchTriggers.clear();
    // Only the rules with a timing at this event act on it; most events concern none of them.
    const uint32_t bit = EventBit(event);
    for (size_t i = 0; i < _triggerKeys.size(); ++i) {
        // One mask test covers all three timings.
        if (_triggerKeys[i].user == unit && (_triggerKeys[i].events & bit) != 0) {
            _dispatchTriggers.push_back(_triggers[i]);
        }
    }
    ClearOnExit<std::shared_ptr<TriggerInfo>> clear{_dispatchTriggers};
    for (const std::shared_ptr<TriggerInfo>& trigger : _dispatchTriggers) {
        const TriggerLogic* logic = trigger->Logic();
        if (logic == nullptr) continue;
        if (event == logic->triggerTiming) OnTrigger(*trigger);
        // Removal wins over reset here, unlike for buffs; RemoveTrigger resets the rule itself.
        if (event == logic->removeTiming) {
            RemoveTrigger(*trigger);
        } else if (event == logic->resetTiming) {
            trigger->Reset();
        }
    }
}

// Fires every buff with this id whatever its timing, and works during a dispatch too.
void Battlefield::OnTriggerBuff(int32_t buffId, IUnit* unit) {
    if (unit == nullptr) return;
    ::BuffGroup* group = unit->BuffGroup();
    if (group == nullptr) return;
    // Its own copy: this runs outside the dispatch guard and may nest.
    const std::vector<std::shared_ptr<BuffData>> buffs = group->Buffs();
    for (const std::shared_ptr<BuffData>& buff : buffs) {
        if (buff->Id() == buffId) buff->OnTrigger(this);
    }
}

void Battlefield::OnTriggerBattleEvent(const std::string& eventId,
                                       const std::vector<IUnit*>& triggerUnits) {
    for (IUnit* unit : GetUnits(CampType::All)) {
        if (unit != nullptr) unit->OnTriggerBattleEvent(eventId, triggerUnits);
    }
}

// --- Trigger rules ---------------------------------------------------------------------------

void Battlefield::AddTrigger(const std::shared_ptr<TriggerInfo>& trigger) {
    if (!trigger) return;
    if (std::find(_triggers.begin(), _triggers.end(), trigger) != _triggers.end()) return;
    _triggers.push_back(trigger);
    const TriggerLogic* logic = trigger->Logic();
    // Worked out once: a later change of the rule's user or timings would not reach this key.
    _triggerKeys.push_back(TriggerKey{
        trigger->User(), logic == nullptr ? 0u
                                          : EventBit(logic->triggerTiming) |
                                                EventBit(logic->removeTiming) |
                                                EventBit(logic->resetTiming)});
    // Timing None means at once. Both lists are filled by now, so a removal inside OnTrigger finds
    // the rule in them.
    if (logic != nullptr && logic->triggerTiming == EventType::None) OnTrigger(*trigger);
}

void Battlefield::OnTrigger(TriggerInfo& trigger) {
    trigger.OnTrigger();
    const TriggerLogic* logic = trigger.Logic();
    // Immediate makes a rule fire once and go.
    if (logic != nullptr && logic->removeTiming == EventType::Immediate) RemoveTrigger(trigger);
}

bool Battlefield::RemoveTrigger(TriggerInfo& trigger) {
    auto it = std::find_if(_triggers.begin(), _triggers.end(),
                           [&trigger](const std::shared_ptr<TriggerInfo>& t) {
                               return t.get() == &trigger;
                           });
    if (it == _triggers.end()) return false;
    // Keep the rule alive through its reset even when the set held the last reference.
    const std::shared_ptr<TriggerInfo> keep = *it;
    // The key goes first, as its index is worked out from the iterator, which erasing the rule
    // makes invalid.
    _triggerKeys.erase(_triggerKeys.begin() + (it - _triggers.begin()));
    _triggers.erase(it);
    keep->Reset();
    return true;
}

void Battlefield::RemoveEquipObjs(IUnit* unit) {
    // The entries of other units stay, in their order.
    std::erase_if(_equipEffects, [unit](const EquipEffectObj& obj) { return obj.user == unit; });
}
