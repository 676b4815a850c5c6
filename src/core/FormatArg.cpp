/*
 * Turns the stored value into text in two steps: the specifier is parsed into a kind and a decimal
 * count, then the visit picks the branch of the held type. Numbers become DecimalDigits first, so
 * integers and floating-point values share one formatter; texts and booleans return directly.
 */
#include "core/FormatArg.h"

#include <optional>

#include "core/FormatError.h"
#include "core/NumberFormat.h"

namespace {

enum class SpecifierKind { General, Fixed, Custom };

struct Specifier {
    SpecifierKind kind = SpecifierKind::General;
    int decimals = 0;
};

// "F" alone gives 2 decimals and "f3" gives 3. Other forms such as "F4" fall through to the
// pattern test and throw if it refuses them.
Specifier ParseSpecifier(std::string_view s) {
    if (s.empty()) return {};
    if (s[0] == 'F' || s[0] == 'f') {
        if (s.size() == 1) return {SpecifierKind::Fixed, 2};
        if (s.size() == 2 && s[1] >= '0' && s[1] <= '3') return {SpecifierKind::Fixed, s[1] - '0'};
    }
    if (NumberFormat::IsCustomPattern(s)) return {SpecifierKind::Custom, 0};
    throw FormatError("Unsupported format specifier \"" + std::string(s) + "\"");
}

std::string FormatNumber(const DecimalDigits& digits, int precision, const Specifier& parsed,
                         std::string_view pattern) {
    switch (parsed.kind) {
        case SpecifierKind::Fixed:
            return NumberFormat::Fixed(digits, parsed.decimals);
        case SpecifierKind::Custom:
            return NumberFormat::Custom(digits, pattern);
        case SpecifierKind::General:
            // Only the general form uses precision; the fixed and custom forms ignore it.
            break;
    }
    return NumberFormat::General(digits, precision);
}

}  // namespace

std::string FormatArg::ToText(std::string_view specifier) const {
    // Parsed before the type is looked at, so an unsupported specifier throws even for a text or a
    // boolean.
    const Specifier parsed = ParseSpecifier(specifier);
    // Wide enough that an integer is never written in exponent form.
    constexpr int kIntegerPrecision = 21;
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, float>) {
                return FormatNumber(DecimalDigits::FromFloat(v), 7, parsed, specifier);
            } else if constexpr (std::is_same_v<V, double>) {
                return FormatNumber(DecimalDigits::FromDouble(v), 15, parsed, specifier);
            } else if constexpr (std::is_same_v<V, int64_t>) {
                return FormatNumber(DecimalDigits::FromInteger(v), kIntegerPrecision, parsed,
                                    specifier);
            } else {
                // The largest 64-bit unsigned value has 20 digits, one below the precision of 21.
                return FormatNumber(DecimalDigits::FromUnsigned(v), kIntegerPrecision, parsed,
                                    specifier);
            }
        },
        _value);
}
