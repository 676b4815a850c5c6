/*
 * Builds the trigger rules of the equipment ids in code, as plain data that other code carries
 * out. Small helpers make the parts of a record: On starts one at an event, Changes wraps property
 * changes with their targets, and Gives describes an abnormal state. Build fills one or two
 * records per id and copies them into the table, and Config keeps that table for the rest of the
 * program.
 */
#include "battle/EquipLogic.h"

using Battle::PropertyId;
using OpCode = TriggerLogic::ConditionOpCode;

namespace {

// Everything but the timing keeps TriggerLogic's defaults, so a rule below sets only the parts it
// uses.
TriggerLogic On(EventType timing) {
    TriggerLogic logic;
    logic.triggerTiming = timing;
    return logic;
}

// Marks the value as an amount in the property's own unit, where PerOf sets the flag that makes it
// a rate.
TriggerLogic::Property Flat(PropertyId id, float value) {
    return {id, value, false};
}
// perId names another property for the rate to refer to; PropertyId{0} stands for none given.
TriggerLogic::Property PerOf(PropertyId id, float per, PropertyId perId = PropertyId{0}) {
    return {id, per, true, perId};
}

// isForever decides whether a change is taken back with its rule: true for bonuses that must leave
// with the item, false for changes that stay on the unit.
TriggerLogic::Properties Changes(std::vector<TriggerLogic::Property> ps, SelectTargetFilter filter,
                                 SelectTargetType type, bool isForever) {
    TriggerLogic::Properties properties;
    properties.ps = std::move(ps);
    properties.targetFilter = filter;
    properties.targetType = type;
    properties.isForever = isForever;
    return properties;
}

// randomPer counts in ten thousandths: 5000 is an even chance and 10000 always passes.
TriggerLogic::Abnormal Gives(AbnormalStateType state, int32_t randomPer) {
    TriggerLogic::Abnormal abnormal;
    abnormal.randomPer = randomPer;
    abnormal.stateType = state;
    return abnormal;
}

// Each assignment copies the finished records into the table, so a record must be complete before
// its table line; later edits to the local would not reach it.
EquipLogic::Table Build() {
    EquipLogic::Table table;
    constexpr auto Self = SelectTargetFilter::Self;
    constexpr auto Default = SelectTargetType::Default;

    TriggerLogic r102 = On(EventType::AttackAfter);
    r102.abnormal = Gives(AbnormalStateType::Toxin, 5000);
    table[102] = {r102};

    // None fires once when the rule is added, which suits a standing bonus; the second record is
    // tried anew at each Attack event.
    TriggerLogic r103a = On(EventType::None);
    r103a.properties = Changes({PerOf(PropertyId::ATTACK, 10)}, Self, SelectTargetType::Own, true);
    TriggerLogic r103b = On(EventType::Attack);
    // The operation code decides what conditionOpArgs means: a number for RandomPer and
    // IntervalTime, a target filter for Abnormal, a damage source for DamageSource.
    r103b.conditionOpCode = OpCode::RandomPer;
    r103b.conditionOpArgs = 30;
    r103b.additionalAttackCount = 1;
    table[103] = {r103a, r103b};

    TriggerLogic r107 = On(EventType::CauseDamage);
    r107.conditionOpCode = OpCode::IntervalTime;
    r107.conditionOpArgs = 2;
    // The Damage filter with a negative rate slows the unit on the other side of the damage, not
    // the wearer.
    r107.properties =
        Changes({PerOf(PropertyId::ATTACK_SPEED, -20)}, SelectTargetFilter::Damage, Default, true);
    table[107] = {r107};

    TriggerLogic r108 = On(EventType::UsedSkill);
    // Filled by position, like the other nested records here, so reordering the fields in
    // TriggerLogic would silently change the rules.
    r108.attack = TriggerLogic::Attack{1, 50};
    table[108] = {r108};

    // 20 in ten thousand: a rare burn, not one hit in five.
    TriggerLogic r109a = On(EventType::CauseDamage);
    r109a.abnormal = Gives(AbnormalStateType::Burn, 20);
    TriggerLogic r109b = On(EventType::CauseDamage);
    r109b.conditionOpCode = OpCode::Abnormal;
    r109b.conditionOpArgs = SelectTargetFilter::Damage;
    r109b.dmgAdditionalPer = 30;
    table[109] = {r109a, r109b};

    TriggerLogic r112 = On(EventType::None);
    r112.properties = Changes({PerOf(PropertyId::CRIT_PER, 15)}, Self, Default, true);
    table[112] = {r112};

    TriggerLogic r113 = On(EventType::CauseDamage);
    r113.dmgCoinPer = 10;
    table[113] = {r113};

    TriggerLogic r114a = On(EventType::UsedSkill);
    r114a.conditionOpCode = OpCode::IntervalTime;
    r114a.conditionOpArgs = 5;
    r114a.properties = Changes({PerOf(PropertyId::CRIT_PER, 15)}, Self, Default, true);
    TriggerLogic r114b = On(EventType::Crit);
    r114b.vertigo =
        TriggerLogic::Vertigo{"", 2.0f, SelectTargetFilter::Damage, SelectTargetType::Enemy};
    table[114] = {r114a, r114b};

    TriggerLogic r117 = On(EventType::CauseDamage);
    r117.skillCooldown = TriggerLogic::SkillCooldown{-1, 1.0f};
    table[117] = {r117};

    TriggerLogic r118 = On(EventType::CauseDamage);
    r118.conditionOpCode = OpCode::DamageSource;
    r118.conditionOpArgs = DamageSource::Skill;
    r118.abnormal = Gives(AbnormalStateType::Toxin, 10000);
    table[118] = {r118};

    // Kept, so the bonus leaves with the item: put on and off again, it would stack otherwise.
    TriggerLogic r119a = On(EventType::None);
    r119a.properties = Changes({PerOf(PropertyId::SUCK_BLOOD, 10)}, Self, Default, true);
    TriggerLogic r119b = On(EventType::CauseDamage);
    r119b.conditionOpCode = OpCode::DamageSource;
    r119b.conditionOpArgs = DamageSource::Skill;
    r119b.reBlood = TriggerLogic::ReBlood{20, 2};
    table[119] = {r119a, r119b};

    TriggerLogic r122 = On(EventType::DropEquip);
    // The rates refer to HP_MAX and MP_MAX, so the gain does not shrink when current HP or MP is
    // low. It is a refill, hence not taken back.
    r122.properties = Changes({PerOf(PropertyId::HP, 25, PropertyId::HP_MAX),
                               PerOf(PropertyId::MP, 25, PropertyId::MP_MAX)},
                              Self, Default, false);
    table[122] = {r122};

    TriggerLogic r126 = On(EventType::CalcDamage);
    // The limit of one firing and the reset at RoundStart belong together: the rule is used up
    // once, then becomes available again each round.
    r126.maxTriggerCount = 1;
    r126.resetTiming = EventType::RoundStart;
    r126.reduction = TriggerLogic::DmgReduction{DamageSource::Attack, 0, -1, true};
    table[126] = {r126};

    TriggerLogic r127 = On(EventType::None);
    r127.properties = Changes({Flat(PropertyId::SKILL_DMG_PER, 10)}, Self, Default, true);
    table[127] = {r127};

    // SKILL_CD_PER is a fraction: 0.10 makes cooldowns 10 % shorter (10 would zero them all).
    TriggerLogic r128 = On(EventType::None);
    r128.properties = Changes({Flat(PropertyId::SKILL_CD_PER, 0.10f)}, Self, Default, true);
    table[128] = {r128};

    TriggerLogic r130 = On(EventType::RoundEnd);
    // Not taken back, so the gains add up: three round ends leave HP_MAX 6 higher.
    r130.properties = Changes({Flat(PropertyId::HP_MAX, 2)}, Self, Default, false);
    table[130] = {r130};

    TriggerLogic r131 = On(EventType::RoundStart);
    // The loop repeats the gain during the round, and the reset at RoundEnd makes the next round
    // start over.
    r131.resetTiming = EventType::RoundEnd;
    r131.loopIntervalTime = 2.0f;
    r131.properties = Changes({Flat(PropertyId::ATTACK, 1)}, Self, Default, true);
    table[131] = {r131};

    TriggerLogic r132 = On(EventType::Attack);
    r132.properties = Changes({PerOf(PropertyId::ATTACK, 10)}, Self, Default, true);
    // Reaches into the properties set on the line before, so it must come after that assignment.
    r132.properties->resetDelayTime = 2.0f;
    table[132] = {r132};
    return table;
}

}  // namespace

const EquipLogic::Table& EquipLogic::Config() {
    // The local static is built once, even when threads race for the first call, and references to
    // it stay valid.
    static const Table table = Build();
    return table;
}
