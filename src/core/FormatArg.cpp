#include "core/FormatArg.h"

#include <optional>

#include "core/FormatError.h"
#include "core/NumberFormat.h"

namespace {

enum class SpecKind { General, Fixed, Custom };

struct Spec {
    SpecKind kind = SpecKind::General;
    int decimals = 0;
};

Spec ParseSpec(std::string_view s) {
    if (s.empty()) return {};
    if (s[0] == 'F' || s[0] == 'f') {
        if (s.size() == 1) return {SpecKind::Fixed, 2};
        if (s.size() == 2 && s[1] >= '0' && s[1] <= '3') return {SpecKind::Fixed, s[1] - '0'};
    }
    if (NumberFormat::IsCustomPattern(s)) return {SpecKind::Custom, 0};
    throw FormatError("Unsupported format specifier \"" + std::string(s) + "\"");
}

std::string FormatNumber(const DecimalDigits& digits, int precision, const Spec& spec,
                         std::string_view specText) {
    switch (spec.kind) {
        case SpecKind::Fixed:
            return NumberFormat::Fixed(digits, spec.decimals);
        case SpecKind::Custom:
            return NumberFormat::Custom(digits, specText);
        case SpecKind::General:
            break;
    }
    return NumberFormat::General(digits, precision);
}

}  // namespace

std::string FormatArg::ToText(std::string_view specifier) const {
    const Spec spec = ParseSpec(specifier);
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
                return FormatNumber(DecimalDigits::FromFloat(v), 7, spec, specifier);
            } else if constexpr (std::is_same_v<V, double>) {
                return FormatNumber(DecimalDigits::FromDouble(v), 15, spec, specifier);
            } else if constexpr (std::is_same_v<V, int64_t>) {
                return FormatNumber(DecimalDigits::FromInteger(v), kIntegerPrecision, spec,
                                    specifier);
            } else {
                return FormatNumber(DecimalDigits::FromUnsigned(v), kIntegerPrecision, spec,
                                    specifier);
            }
        },
        _value);
}
