// Installing and removing trigger rules by table: race rules, equipment, and the delayed
// take-back of kept property changes.
#include <algorithm>

#include "battle/Battlefield.h"
#include "battle/EquipLogic.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"

// An id without an entry in the table installs nothing and gives an empty list. Otherwise the
// result is what AddTriggers returned, which RemoveTriggers accepts later.
std::vector<std::shared_ptr<TriggerInfo>> Battlefield::AddPassiveSkillTriggers(IUnit* unit,
                                                                               int32_t id) {
    const auto& table = SkillData::PassiveSkillTriggerDic();
    const auto it = table.find(id);
    if (it == table.end())
        return {};
    return AddTriggers(unit, it->second);
}

std::vector<std::shared_ptr<TriggerInfo>> Battlefield::AddTriggers(
    IUnit* unit, const std::vector<TriggerLogic>& logics) {
    std::vector<std::shared_ptr<TriggerInfo>> added;
    added.reserve(logics.size());
    for (const TriggerLogic& logic : logics) {
        // The trigger receives the address of the table element, not a copy, so the vector passed
        // in has to stay in place while its triggers are in use. A temporary vector must not be
        // passed.
        added.push_back(std::make_shared<TriggerInfo>(&logic, unit));
        AddTrigger(added.back());
    }
    return added;
}

// Accepts the list AddTriggers returned; empty pointers in it are skipped.
void Battlefield::RemoveTriggers(const std::vector<std::shared_ptr<TriggerInfo>>& triggers) {
    for (const std::shared_ptr<TriggerInfo>& trigger : triggers) {
        if (trigger)
            RemoveTrigger(*trigger);
    }
}

// Each call adds its own record, even for a unit that already has this equipment, so installing
// twice takes two RemoveEquip calls to undo. An unknown id records nothing.
void Battlefield::ChangeEquip(IUnit* unit, int32_t equipId) {
    const EquipLogic::Table& table = EquipLogic::Config();
    const auto it = table.find(equipId);
    if (it == table.end())
        return;
    std::vector<std::shared_ptr<TriggerInfo>> triggers = AddTriggers(unit, it->second);
    _equipEffects.push_back(EquipEffectObj{equipId, unit, std::move(triggers)});
}

void Battlefield::RemoveEquip(IUnit* unit, int32_t equipId) {
    const auto it = std::find_if(
        _equipEffects.begin(), _equipEffects.end(),
        [&](const EquipEffectObj& obj) { return obj.id == equipId && obj.user == unit; });
    if (it == _equipEffects.end())
        return;
    // The triggers are moved out and the record erased before any trigger is removed. The iterator
    // is then no longer needed, and code reached from RemoveTrigger cannot find a half-removed
    // record.
    const std::vector<std::shared_ptr<TriggerInfo>> triggers = std::move(it->triggers);
    _equipEffects.erase(it);
    RemoveTriggers(triggers);
}

// Keeps the changes in _pendingTakeBacks until the timer fires, then applies each with the
// opposite sign: a kept +15 is taken back as -15. The callback looks its entry up by timer id, so
// both the shared id and the entry must be in place before it fires.
void Battlefield::DelayTakeBack(std::vector<TriggerInfo::ChangedProperty> changes, float seconds) {
    // The id is known only once the timer exists; the callback finds its list by it.
    auto id = std::make_shared<uint32_t>(0);
    const uint32_t timerId = _timer.Delay(seconds, [this, id]() {
        const auto it = std::find_if(_pendingTakeBacks.begin(), _pendingTakeBacks.end(),
                                     [&](const PendingTakeBack& p) { return p.timerId == *id; });
        if (it == _pendingTakeBacks.end())
            return;
        // The list leaves _pendingTakeBacks before any property changes, so GetTriggerChanges no
        // longer counts these amounts, and additions to the pending list made during AddProperty
        // cannot disturb this loop.
        const std::vector<TriggerInfo::ChangedProperty> taken = std::move(it->changes);
        _pendingTakeBacks.erase(it);
        for (const TriggerInfo::ChangedProperty& change : taken) {
            if (change.unit != nullptr)
                change.unit->AddProperty(change.id, -change.value);
        }
    });
    *id = timerId;
    _pendingTakeBacks.push_back(PendingTakeBack{timerId, std::move(changes)});
}

// Adds up, per property, what triggers currently contribute to the unit: changes held by installed
// triggers plus those waiting for their delayed take-back. A held +10 and a pending +5 on one
// property give 15; properties without a recorded change are absent from the map.
std::unordered_map<Battle::PropertyId, float> Battlefield::GetTriggerChanges(
    const IUnit* unit) const {
    std::unordered_map<Battle::PropertyId, float> held;
    auto add = [&](const std::vector<TriggerInfo::ChangedProperty>& changes) {
        for (const TriggerInfo::ChangedProperty& change : changes) {
            if (change.unit == unit)
                held[change.id] += change.value;
        }
    };
    for (const std::shared_ptr<TriggerInfo>& trigger : _triggers) {
        if (trigger->changeProperties)
            add(*trigger->changeProperties);
    }
    for (const PendingTakeBack& pending : _pendingTakeBacks)
        add(pending.changes);
    return held;
}
