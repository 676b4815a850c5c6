// The damage pipeline of the battlefield.
#include <cmath>

#include "battle/Battlefield.h"
#include "battle/IBattleView.h"
#include "battle/IUnit.h"
#include "battle/ScopedFlag.h"

using Battle::PropertyId;

// While a damage is in progress its record is still being read, so a new damage gets a spare one;
// otherwise the last record is overwritten in place.
void Battlefield::Damage(IUnit* source, IUnit* damaged, int32_t amount, DamageSource kind) {
    ::DamageInfo* record = _isDamaging ? TakeSpareRecord() : _damageInfo;
    record->Reset(kind, amount, damaged, source);
    ProcessDamage(record);
}

void Battlefield::ReflectDamage(IUnit* source, IUnit* damaged, int32_t amount, DamageSource kind) {
    ::DamageInfo* record = _isDamaging ? TakeSpareRecord() : _damageInfo;
    record->Reset(kind, amount, damaged, source);
    // Marked after Reset, which refills the record, and before ProcessDamage, which may finish the
    // whole damage before it returns.
    record->isReflection = true;
    ProcessDamage(record);
}

const std::vector<IUnit*>& Battlefield::Damage(IUnit* source, AttackDamageType damageType,
                                               int32_t amount, DamageSource kind) {
    std::vector<IUnit*>& targets = TakeTargetList();
    // The depth is held through the loop, so an Attack or side Damage started by a rule meanwhile
    // fills another list, not the one being walked.
    struct Release {
        Battlefield& battle;
        ~Release() { battle.ReleaseTargetList(); }
    } release{*this};
    CollectTargets(source, SelectTargetType::Enemy, damageType, targets);
    for (IUnit* target : targets) Damage(source, target, amount, kind);
    return targets;
}

void Battlefield::DamageToxin(IUnit* target, int32_t layers) {
    if (target == nullptr) return;
    // For 3 layers and an HP_MAX of 250 this gives 7.5, rounded up to 8.
    const double amount =
        std::ceil(layers * 0.01 * static_cast<double>(target->GetProperty(PropertyId::HP_MAX)));
    if (amount <= 0.0) return;
    Damage(nullptr, target, static_cast<int32_t>(amount), DamageSource::Buff);
}

// Asked on arrival and again when a record leaves the queue, since either unit may die or the
// round may end in between. A null source passes, as poison has none.
bool Battlefield::CanProcess(const ::DamageInfo& record) const {
    if (!_isStart) return false;
    if (record.DmgUnit == nullptr || record.DmgUnit->IsDead()) return false;
    return record.SourceUnit == nullptr || !record.SourceUnit->IsDead();
}

void Battlefield::ProcessDamage(::DamageInfo* record) {
    if (!CanProcess(*record)) {
        ReleaseRecord(record);
        return;
    }
    if (_isDamaging) {
        // The outermost call drains the queue, so a nested Damage returns before its amount is
        // worked out or reported.
        _waitingDmgQueue.push_back(record);
        return;
    }

    ProcessOne(record);
    // A waiting record whose unit died meanwhile is dropped alone; the ones behind it still run.
    while (_waitingDmgHead < _waitingDmgQueue.size()) {
        ::DamageInfo* next = _waitingDmgQueue[_waitingDmgHead++];
        if (!CanProcess(*next)) {
            ReleaseRecord(next);
            continue;
        }
        ProcessOne(next);
    }
    _waitingDmgQueue.clear();
    _waitingDmgHead = 0;
}

void Battlefield::ProcessOne(::DamageInfo* record) {
    if (record != _damageInfo) {
        // The last record processed is free again once another one takes its place.
        _spareDamageRecords.push_back(_damageInfo);
        // Switched before any event is raised, so that rules reading DamageInfo() find this
        // record.
        _damageInfo = record;
    }
    ScopedFlag damaging(_isDamaging);

    bool hit = false;
    // Buff damage raises no damage events and gives no life steal, as hit stays false.
    if (record->Source == DamageSource::Buff) {
        record->CalcDamage();
    } else {
        // Buffs and rules change the record now: bonuses, reductions, immunity, dodge, shields.
        OnTriggerEvent(EventType::CalcDamage, record->SourceUnit);
        OnTriggerEvent(EventType::CalcDamage, record->DmgUnit);
        OnTriggerEvent(EventType::BeHarmBefore, record->DmgUnit);
        record->CalcDamage();
        if (record->Damage > 0) {
            if (IUnit* source = record->SourceUnit) {
                // With SUCK_BLOOD 0.1, recoveryBloodPer 20 and a damage of 50, the source regains
                // (0.1 + 0.2) * 50 = 15.
                const float steal = (source->GetProperty(PropertyId::SUCK_BLOOD) +
                                     static_cast<float>(record->recoveryBloodPer) * 0.01f) *
                                    static_cast<float>(record->Damage);
                if (steal > 0.0f) {
                    record->suckBlood = steal;
                    source->ReBlood(steal);
                }
            }
            hit = true;
        }
    }

    // Reported even at zero damage, and before BeHarm and CauseDamage, whose rules thus run after
    // the view has handled the hit.
    if (_view != nullptr) _view->OnDamage(*record);

    if (hit) {
        OnTriggerEvent(EventType::BeHarm, record->DmgUnit);
        OnTriggerEvent(EventType::CauseDamage, record->SourceUnit);
    }
}

::DamageInfo* Battlefield::TakeSpareRecord() {
    if (_spareDamageRecords.empty()) {
        _damageRecords.push_back(std::make_unique<::DamageInfo>());
        return _damageRecords.back().get();
    }
    ::DamageInfo* record = _spareDamageRecords.back();
    _spareDamageRecords.pop_back();
    // As a new record would be: Reset leaves these two alone.
    record->isHeal = false;
    record->Shields.clear();
    return record;
}

void Battlefield::ReleaseRecord(::DamageInfo* record) {
    // The current record must not join the spares: it could be handed out again while DamageInfo()
    // still refers to it.
    if (record != nullptr && record != _damageInfo) _spareDamageRecords.push_back(record);
}
