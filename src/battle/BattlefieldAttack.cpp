// The normal-attack road of the battlefield.
#include "battle/AbnormalStateType.h"
#include "battle/Battlefield.h"
#include "battle/BuffGroup.h"
#include "battle/IUnit.h"
#include "platform/base/Log.h"

namespace {

const std::string kNormalAttackEffect = "NormalAttack";

bool IsFrozen(IUnit* unit) {
    const BuffGroup* group = unit->BuffGroup();
    return group != nullptr && group->IsAbnormalState(AbnormalStateType::Frozen);
}

}  // namespace

const std::vector<IUnit*>& Battlefield::Attack(IUnit* attacker, int32_t damagePercent,
                                               int32_t count) {
    static const std::vector<IUnit*> kNone;
    if (!_isStart || attacker == nullptr) return kNone;
    // Silence and stun stop attacks through the view; only freezing stops them here.
    if (IsFrozen(attacker)) {
        platform::Log::Warning("冻结中 无法攻击");
        return kNone;
    }

    _attackInfo.Reset();
    _attackInfo.attacker = attacker;
    _attackInfo.attackCount = count;
    _attackInfo.dmgPer = damagePercent;

    OnTriggerEvent(EventType::AttackBefore, attacker);

    std::vector<IUnit*>& targets = TakeTargetList();
    struct Release {
        Battlefield& battle;
        ~Release() { battle.ReleaseTargetList(); }
    } release{*this};
    if (_targetSelector == this) {
        CollectTargets(_attackInfo.attacker, _attackInfo.targetType, _attackInfo.attackDamageType,
                       targets);
    } else if (_targetSelector != nullptr) {
        targets = _targetSelector->GetAttackTargets(_attackInfo);
    }
    if (targets.empty()) return kNone;
    _attackInfo.targets = targets;

    // The record is shared: an attack started during one of these events refills it, and this
    // attack goes on with the refilled attacker and count.
    const auto pass = [&]() {
        for (IUnit* target : targets) {
            OnTriggerEvent(EventType::Attack, _attackInfo.attacker);
            OnTriggerEventByCamp(EventType::TeamAttack, _attackInfo.attacker);
            if (target != nullptr) target->AddEffect(nullptr, kNormalAttackEffect, attacker);
            OnTriggerEvent(EventType::AttackAfter, _attackInfo.attacker);
        }
    };

    // A count of exactly 1 is one pass whatever happens during it; from 2 on the count is read
    // again after each pass, so rules that raise it add passes.
    if (_attackInfo.attackCount == 1) {
        pass();
    } else {
        for (int32_t done = 0; done < _attackInfo.attackCount; ++done) pass();
    }
    return targets;
}
