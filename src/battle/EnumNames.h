// The names of the battle enumerations that behaviour assets and configuration text spell out
// ("RoundEnd", "Toxin", "less_hp", "SKILL_CD_PER"). Names are matched exactly, case included; a
// value is known only when it is one of the enumeration's own.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

#include "battle/AbnormalStateType.h"
#include "battle/AttackDamageType.h"
#include "battle/BattleSearchStateFilter.h"
#include "battle/DamageSource.h"
#include "battle/EventType.h"
#include "battle/PropertyId.h"
#include "battle/SelectTargetFilter.h"
#include "battle/SelectTargetType.h"

struct EnumName {
    std::string_view name;
    int32_t value;
};

// Specialised for every enumeration with names; Type is how the asset reader names it.
template <typename E>
struct EnumNames;

#define KELVARO_ENUM_NAMES(E)                          \
    template <>                                        \
    struct EnumNames<E> {                              \
        static constexpr std::string_view Type = #E;   \
        static std::span<const EnumName> Entries();    \
    }

KELVARO_ENUM_NAMES(EventType);
KELVARO_ENUM_NAMES(AbnormalStateType);
KELVARO_ENUM_NAMES(SelectTargetType);
KELVARO_ENUM_NAMES(SelectTargetFilter);
KELVARO_ENUM_NAMES(AttackDamageType);
KELVARO_ENUM_NAMES(BattleSearchStateFilter);
KELVARO_ENUM_NAMES(DamageSource);
template <>
struct EnumNames<Battle::PropertyId> {
    static constexpr std::string_view Type = "PropertyId";
    static std::span<const EnumName> Entries();
};

#undef KELVARO_ENUM_NAMES

template <typename E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumName& entry : EnumNames<E>::Entries()) {
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

template <typename E>
std::optional<E> EnumFromValue(int64_t value) {
    for (const EnumName& entry : EnumNames<E>::Entries()) {
        if (entry.value == value) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

// Empty for a value without a name.
template <typename E>
std::string_view EnumToName(E value) {
    for (const EnumName& entry : EnumNames<E>::Entries()) {
        if (entry.value == static_cast<int32_t>(value)) return entry.name;
    }
    return {};
}

// A name, or a decimal number with an optional "-" naming a value ("less_hp" or "3").
template <typename E>
std::optional<E> EnumFromText(std::string_view text) {
    if (std::optional<E> named = EnumFromName<E>(text)) return named;
    int64_t number = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, number);
    if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
    return EnumFromValue<E>(number);
}
