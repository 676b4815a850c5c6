/*
 * Gives the lookup templates of EnumNames.h one fixed list of name and value pairs per
 * enumeration. EnumFromName, EnumFromValue and EnumToName walk a list from the front and take the
 * first match, and EnumFromText tries the names before it parses a number. An enumerator missing
 * from its list is therefore unknown in both directions, even when a text gives its number, so a
 * new one needs an entry here as well as in its own header.
 */
#include "battle/EnumNames.h"

// The # operator takes the enumerator's spelling as it stands, so renaming one also changes the
// text that assets and configuration must use. The cast is needed because a scoped enumeration
// such as EventType does not convert to int32_t by itself.
#define KELVARO_NAME(E, name) {#name, static_cast<int32_t>(E::name)}

// Immediate is the one negative event: the text "-1" matches no name, parses to -1 and gives
// Immediate, while "22" parses but equals no entry and gives nullopt.
std::span<const EnumName> EnumNames<EventType>::Entries() {
    // Static storage keeps the entries alive after the return. The span only refers to them, so a
    // plain local array would leave it dangling; the same holds for the lists below.
    static constexpr EnumName kEntries[] = {
        KELVARO_NAME(EventType, Immediate),     KELVARO_NAME(EventType, None),
        KELVARO_NAME(EventType, CalcDamage),    KELVARO_NAME(EventType, CauseDamage),
        KELVARO_NAME(EventType, BeHarm),        KELVARO_NAME(EventType, Attack),
        KELVARO_NAME(EventType, NewSkill),      KELVARO_NAME(EventType, RoundStart),
        KELVARO_NAME(EventType, RoundEnd),      KELVARO_NAME(EventType, UseSkill),
        KELVARO_NAME(EventType, DestroyShield), KELVARO_NAME(EventType, UsedSkill),
        KELVARO_NAME(EventType, Dead),          KELVARO_NAME(EventType, TeamAttack),
        KELVARO_NAME(EventType, TeamUsedSkill), KELVARO_NAME(EventType, AttackBefore),
        KELVARO_NAME(EventType, BeHarmBefore),  KELVARO_NAME(EventType, Crit),
        KELVARO_NAME(EventType, DropEquip),     KELVARO_NAME(EventType, AttackAfter),
        KELVARO_NAME(EventType, ReBlood),       KELVARO_NAME(EventType, AddSameAbnormal),
        KELVARO_NAME(EventType, AddNewAbnormal),
    };
    return kEntries;
}

// These are not the effect names of IBattleView: "Fire" and "Poison" match nothing here, where the
// entries are Burn and Toxin.
std::span<const EnumName> EnumNames<AbnormalStateType>::Entries() {
    static constexpr EnumName kEntries[] = {
        KELVARO_NAME(AbnormalStateType, Burn),        KELVARO_NAME(AbnormalStateType, Toxin),
        KELVARO_NAME(AbnormalStateType, Frozen),      KELVARO_NAME(AbnormalStateType, Silent),
        KELVARO_NAME(AbnormalStateType, Vertigo),     KELVARO_NAME(AbnormalStateType, Weak),
        KELVARO_NAME(AbnormalStateType, Replacement), KELVARO_NAME(AbnormalStateType, Backlight),
    };
    return kEntries;
}

std::span<const EnumName> EnumNames<SelectTargetType>::Entries() {
    static constexpr EnumName kEntries[] = {
        KELVARO_NAME(SelectTargetType, Default),
        KELVARO_NAME(SelectTargetType, Own),
        KELVARO_NAME(SelectTargetType, Enemy),
        KELVARO_NAME(SelectTargetType, All),
    };
    return kEntries;
}

// None also stands in the EventType list. The template argument picks the list, so equal names in
// different enumerations do not clash.
std::span<const EnumName> EnumNames<SelectTargetFilter>::Entries() {
    static constexpr EnumName kEntries[] = {
        KELVARO_NAME(SelectTargetFilter, None),   KELVARO_NAME(SelectTargetFilter, Self),
        KELVARO_NAME(SelectTargetFilter, Single), KELVARO_NAME(SelectTargetFilter, MaxHp),
        KELVARO_NAME(SelectTargetFilter, Random), KELVARO_NAME(SelectTargetFilter, MinHp),
        KELVARO_NAME(SelectTargetFilter, Damage),
    };
    return kEntries;
}

std::span<const EnumName> EnumNames<AttackDamageType>::Entries() {
    static constexpr EnumName kEntries[] = {
        KELVARO_NAME(AttackDamageType, Default),
        KELVARO_NAME(AttackDamageType, Single),
        KELVARO_NAME(AttackDamageType, Group),
    };
    return kEntries;
}

// Apart from None these names are lower case and matched that way: "all" is found here but "All"
// is not, while SelectTargetType knows only "All".
std::span<const EnumName> EnumNames<BattleSearchStateFilter>::Entries() {
    static constexpr EnumName kEntries[] = {
        KELVARO_NAME(BattleSearchStateFilter, None),    KELVARO_NAME(BattleSearchStateFilter, all),
        KELVARO_NAME(BattleSearchStateFilter, random),
        KELVARO_NAME(BattleSearchStateFilter, less_hp),
        KELVARO_NAME(BattleSearchStateFilter, more_hp),
    };
    return kEntries;
}

std::span<const EnumName> EnumNames<DamageSource>::Entries() {
    static constexpr EnumName kEntries[] = {
        KELVARO_NAME(DamageSource, Attack),
        KELVARO_NAME(DamageSource, Skill),
        KELVARO_NAME(DamageSource, Buff),
    };
    return kEntries;
}

// Text must repeat the spellings below exactly, the mixed case of ReduceRate and
// SKILL_COST_REDUCE_Per and the letter order of SKILL_CD_SCEOND included.
std::span<const EnumName> EnumNames<Battle::PropertyId>::Entries() {
    using Battle::PropertyId;
    static constexpr EnumName kEntries[] = {
        KELVARO_NAME(PropertyId, ATTACK),
        KELVARO_NAME(PropertyId, ATTACK_SPEED),
        KELVARO_NAME(PropertyId, ATTACK_TIMER),
        KELVARO_NAME(PropertyId, ATTACK_VERTIGO_PER),
        KELVARO_NAME(PropertyId, DEFEND),
        KELVARO_NAME(PropertyId, CRIT_PER),
        KELVARO_NAME(PropertyId, CRIT_DMG_PER),
        KELVARO_NAME(PropertyId, DODGE),
        KELVARO_NAME(PropertyId, SHIELD),
        KELVARO_NAME(PropertyId, IMMUNE_PER),
        KELVARO_NAME(PropertyId, MITIGATION_PER),
        KELVARO_NAME(PropertyId, ATTACK_DMG_PER),
        KELVARO_NAME(PropertyId, SKILL_DMG_PER),
        KELVARO_NAME(PropertyId, HP),
        KELVARO_NAME(PropertyId, HP_MAX),
        KELVARO_NAME(PropertyId, HP_RE_SECOND),
        KELVARO_NAME(PropertyId, HP_RE_SECOND_TIMER),
        KELVARO_NAME(PropertyId, MP),
        KELVARO_NAME(PropertyId, MP_MAX),
        KELVARO_NAME(PropertyId, MP_RE_SECOND),
        KELVARO_NAME(PropertyId, MP_RE_SECOND_TIMER),
        KELVARO_NAME(PropertyId, SKILL_CD_PER),
        KELVARO_NAME(PropertyId, SUCK_BLOOD),
        KELVARO_NAME(PropertyId, ReduceRate),
        KELVARO_NAME(PropertyId, LUCKY),
        KELVARO_NAME(PropertyId, HP_MAX_PER),
        KELVARO_NAME(PropertyId, HP_RE_SECOND_PER),
        KELVARO_NAME(PropertyId, MP_MAX_PER),
        KELVARO_NAME(PropertyId, MP_RE_SECOND_PER),
        KELVARO_NAME(PropertyId, SKILL_COST_REDUCE_Per),
        KELVARO_NAME(PropertyId, ATTACK_PER),
        KELVARO_NAME(PropertyId, DE_REBLOOD_PER),
        KELVARO_NAME(PropertyId, SKILL_CD_SCEOND),
        KELVARO_NAME(PropertyId, SHIELD_STATE_NUM),
        KELVARO_NAME(PropertyId, SENIORITY),
        KELVARO_NAME(PropertyId, ECHO_ATTACK_RATE),
        KELVARO_NAME(PropertyId, REBLOOD_VALUE),
        KELVARO_NAME(PropertyId, ROUND_INDEX),
    };
    return kEntries;
}

#undef KELVARO_NAME
