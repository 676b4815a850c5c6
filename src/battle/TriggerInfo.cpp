/*
 * Runs one trigger rule for its unit: OnTrigger checks the count limit and the condition, then
 * applies the parts the rule has, in a fixed order, to the battlefield's damage and attack
 * records, the user and the targets found. ChangeProperties can note what it added in
 * changeProperties, so that Reset can take it back, unless the list was handed to the battlefield
 * for a delayed take-back. Reset also clears the count, the time of the last trigger and the loop
 * timer, and some conditions call it while they are being checked.
 */
#include "battle/TriggerInfo.h"

#include <cmath>
#include <string>

#include "battle/Battlefield.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillGroup.h"
#include "config/CfgSkill.h"
#include "data/Common.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "platform/base/InvalidCastError.h"
#include "platform/scene/Time.h"

namespace {

using OpCode = TriggerLogic::ConditionOpCode;

template <typename T>
T ConditionArg(const TriggerLogic& logic) {
    // The argument is a variant; when its stored type does not fit the condition code, the error
    // leaves OnTrigger before the trigger is counted.
    if (const T* value = std::get_if<T>(&logic.conditionOpArgs))
        return *value;
    throw platform::InvalidCastError("TriggerLogic: the argument of condition " +
                                     std::to_string(static_cast<int32_t>(logic.conditionOpCode)) +
                                     " is of another type");
}

float GameTime() {
    return static_cast<float>(platform::Time::GameTime());
}

// The colour of the skill the battlefield released last, or -1 without one.
int32_t ReleasedSkillColor(Battlefield& battle) {
    const SkillData* skill = battle.SkillReleaser().SkillData();
    if (skill == nullptr || skill->CfgSkill() == nullptr)
        return -1;
    return skill->CfgSkill()->quality;
}

// Adds the negative of the noted value instead of restoring an old one, so changes made by others
// in the meantime stay: +20 is undone by -20.
void TakeBack(const std::vector<TriggerInfo::ChangedProperty>& changes) {
    for (const TriggerInfo::ChangedProperty& change : changes) {
        if (change.unit != nullptr)
            change.unit->AddProperty(change.id, -change.value);
    }
}

}  // namespace

// Expects _logic to be set, which OnTrigger checks first. Without a battle, the conditions that
// need one are false; a code without a case here is true.
bool TriggerInfo::GetConditionState() {
    Battlefield* battle = _user == nullptr ? nullptr : _user->Battle();
    switch (_logic->conditionOpCode) {
        case OpCode::DamageSource:
            return battle != nullptr &&
                   battle->DamageInfo().Source == ConditionArg<DamageSource>(*_logic);
        case OpCode::RandomPer:
            return Common::IsRandomRangePer(ConditionArg<int32_t>(*_logic));
        case OpCode::IntervalTime: {
            const int32_t interval = ConditionArg<int32_t>(*_logic);
            Reset();
            return static_cast<float>(interval) <= GameTime() - lastTriggerGameTime;
        }
        case OpCode::Abnormal: {
            const SelectTargetFilter filter = ConditionArg<SelectTargetFilter>(*_logic);
            Reset();
            if (battle == nullptr)
                return false;
            // Only the first target found decides.
            const std::vector<IUnit*> targets =
                battle->GetTargets(_user, filter, SelectTargetType::Enemy);
            return !targets.empty() && targets.front() != nullptr && targets.front()->IsAbnormal();
        }
        default:
            return true;
    }
}

void TriggerInfo::OnTrigger() {
    if (_logic == nullptr || _user == nullptr)
        return;
    Battlefield* battle = _user->Battle();
    if (battle == nullptr)
        return;
    const TriggerLogic& logic = *_logic;
    // A limit of 3 lets the counts 0, 1 and 2 through; 0 or less means no limit.
    if (logic.maxTriggerCount > 0 && triggerCount >= logic.maxTriggerCount)
        return;
    if (!GetConditionState())
        return;

    // Counted before the effects run, so a trigger raised by one of them already finds the new
    // count and time.
    ++triggerCount;
    lastTriggerGameTime = GameTime();
    ::DamageInfo& record = battle->DamageInfo();

    if (logic.reduction) {
        const TriggerLogic::DmgReduction& reduction = *logic.reduction;
        // The colour matters only for skill damage: with skillColor 2 the last released skill must
        // have quality 2, while -1 takes any colour.
        if (record.Source == reduction.source &&
            (reduction.source != DamageSource::Skill || reduction.skillColor == -1 ||
             reduction.skillColor == ReleasedSkillColor(*battle))) {
            record.reduction += reduction.reductionPer;
        }
        // A rule that grants no immunity leaves one that something else granted.
        if (reduction.isImmune)
            record.isImmune = true;
    }
    if (logic.properties && !logic.properties->ps.empty())
        ChangeProperties(*logic.properties);
    if (logic.damage)
        DealDamage(*logic.damage);
    if (logic.attack)
        battle->Attack(_user, logic.attack->dmgPer, logic.attack->count);
    if (logic.vertigo) {
        const std::vector<IUnit*> targets =
            battle->GetTargets(_user, logic.vertigo->targetFilter, logic.vertigo->targetType);
        // Only the first target is stunned, unlike the abnormal state below, which goes to each
        // target.
        if (!targets.empty() && targets.front() != nullptr) {
            targets.front()->Vertigo(logic.vertigo->time, logic.vertigo->name);
        }
    }
    if (logic.reBlood)
        _user->ReBlood(logic.reBlood->GetValue(_user));
    if (logic.isFreeAbnormal)
        _user->SetIsFreeAbnormal(true);
    // One roll covers all targets, and it is made only when the rule has this part.
    if (logic.abnormal && Common::IsRandomRange(static_cast<float>(logic.abnormal->randomPer))) {
        const std::vector<IUnit*> targets =
            battle->GetTargets(_user, logic.abnormal->targetFilter, logic.abnormal->targetType);
        for (IUnit* target : targets) {
            battle->AddAbnormalState(logic.abnormal->stateType, target, 0.0f, 1);
        }
    }
    battle->AttackInfo().attackCount += logic.additionalAttackCount;
    record.additionalPer += logic.dmgAdditionalPer;
    // The gold rounds down: 3 % of a damage of 250 is 7.5 and gives 7.
    if (logic.dmgCoinPer > 0) {
        const auto gold = static_cast<int32_t>(
            std::floor(static_cast<double>(record.Damage) * logic.dmgCoinPer * 0.01));
        PlayerInterface::AddProperty(Server::PropertyId::Gold, gold);
    }
    if (logic.skillCooldown) {
        if (::SkillGroup* group = _user->SkillGroup()) {
            const auto& skills = group->Skills();
            for (int32_t slot = 0; slot < static_cast<int32_t>(skills.size()); ++slot) {
                if (!skills[slot])
                    continue;
                // Empty slots keep their number, so index 2 is the third slot even when an earlier
                // one is empty; -1 means every filled slot.
                if (logic.skillCooldown->index != -1 && logic.skillCooldown->index != slot)
                    continue;
                skills[slot]->Cooldown(logic.skillCooldown->time);
            }
        }
    }
}

void TriggerInfo::ChangeProperties(const TriggerLogic::Properties& properties) {
    Battlefield* battle = _user->Battle();
    const std::vector<IUnit*> targets =
        battle->GetTargets(_user, properties.targetFilter, properties.targetType);
    if (targets.empty())
        return;
    // A list that is already open is kept, so repeated triggers add to it and one Reset takes them
    // all back.
    if (properties.isForever && !changeProperties)
        changeProperties.emplace();
    for (IUnit* target : targets) {
        if (target == nullptr || target->IsDead())
            continue;
        for (const TriggerLogic::Property& property : properties.ps) {
            // Worked out for each target and noted as a plain number, so the take-back matches
            // what was added even if GetValue would give something else by then.
            const float value = property.GetValue(target);
            if (changeProperties)
                changeProperties->push_back({target, property.id, value});
            target->AddProperty(property.id, value);
        }
    }
    if (properties.resetDelayTime > 0.0f) {
        // The list is moved out and closed, so these changes belong to the delayed take-back and a
        // later Reset cannot undo them a second time.
        std::vector<ChangedProperty> handed;
        if (changeProperties)
            handed = std::move(*changeProperties);
        changeProperties.reset();
        battle->DelayTakeBack(std::move(handed), properties.resetDelayTime);
    }
}

void TriggerInfo::DealDamage(const TriggerLogic::Damage& damage) {
    Battlefield* battle = _user->Battle();
    if (damage.isFormReverse) {
        const ::DamageInfo& record = battle->DamageInfo();
        // A reflected damage is never sent back again.
        if (record.isReflection || record.SourceUnit == nullptr)
            return;
        // Rounds to the nearest whole number, not down: 30 % of 59 is 17.7 and gives 18.
        const auto amount = static_cast<int32_t>(std::nearbyint(
            static_cast<float>(record.Damage) * static_cast<float>(damage.per) * 0.01f));
        battle->ReflectDamage(record.DmgUnit, record.SourceUnit, amount, damage.source);
        return;
    }
    // Worked out once, before the targets are looked up, so the same amount goes to each of them.
    const int32_t amount = _user->CalcDamage(static_cast<float>(damage.per));
    const std::vector<IUnit*> targets =
        battle->GetTargets(_user, SelectTargetType::Enemy, damage.type);
    for (IUnit* target : targets)
        battle->Damage(_user, target, amount, damage.source);
}

// Puts the trigger back to its starting state. A second call in a row finds no list and no timer,
// so nothing is taken back twice.
void TriggerInfo::Reset() {
    if (changeProperties)
        TakeBack(*changeProperties);
    changeProperties.reset();
    // An id of 0 stands for no timer; Timer never gives it out.
    if (loopTimerId != 0 && _user != nullptr && _user->Battle() != nullptr) {
        _user->Battle()->Timer().Remove(loopTimerId);
    }
    triggerCount = 0;
    lastTriggerGameTime = 0.0f;
    loopTimerId = 0;
}
