/*
 * Turns decimal digits with a point position into text: General picks plain or exponent form,
 * Fixed writes a set number of decimals, and Custom follows a parsed pattern. The value 1234.5 is
 * the digits "12345" with the point at 4, and 0.05 is "5" with the point at -1. Fixed and Custom
 * round first and only then cut out the integer and decimal parts, because rounding can change
 * both: 9.99 at one decimal becomes 10.0.
 */
#include "core/NumberFormat.h"

#include <cstdlib>
#include <optional>

#include "core/FormatError.h"

namespace {

struct CustomPattern {
    int minInteger = 0;
    bool grouping = false;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool percent = false;
};

// Reads integer placeholders, an optional point with decimal placeholders and an optional final
// '%'; characters left over, or no placeholder at all, give no pattern. "#,##0.0#" gives
// minInteger 1, grouping, minDecimals 1 and maxDecimals 2.
std::optional<CustomPattern> ParsePattern(std::string_view pattern) {
    CustomPattern p;
    size_t i = 0;
    int placeholders = 0;
    bool seenZero = false;
    bool commaPending = false;
    for (; i < pattern.size() && (pattern[i] == '0' || pattern[i] == '#' || pattern[i] == ',');
         ++i) {
        char c = pattern[i];
        if (c == ',') {
            // Grouping only between placeholders; a ',' first or before the point would scale
            // by a thousand, which the game never asks for.
            if (placeholders == 0) return std::nullopt;
            commaPending = true;
            continue;
        }
        if (commaPending) p.grouping = true;
        commaPending = false;
        ++placeholders;
        if (c == '0') seenZero = true;
        // From the first '0' on, each placeholder counts as a written digit: "0##" asks for at
        // least three digits, "##0" for one.
        if (seenZero) ++p.minInteger;
    }
    if (commaPending) return std::nullopt;
    if (i < pattern.size() && pattern[i] == '.') {
        ++i;
        for (; i < pattern.size() && (pattern[i] == '0' || pattern[i] == '#'); ++i) {
            ++placeholders;
            ++p.maxDecimals;
            if (pattern[i] == '0') p.minDecimals = p.maxDecimals;
        }
    }
    if (i < pattern.size() && pattern[i] == '%') {
        p.percent = true;
        ++i;
    }
    if (i != pattern.size() || placeholders == 0) return std::nullopt;
    return p;
}

std::optional<std::string> NotFinite(const DecimalDigits& d) {
    switch (d.kind) {
        case DecimalDigits::Kind::NaN:
            return "NaN";
        case DecimalDigits::Kind::PositiveInfinity:
            return "Infinity";
        case DecimalDigits::Kind::NegativeInfinity:
            return "-Infinity";
        case DecimalDigits::Kind::Finite:
            break;
    }
    return std::nullopt;
}

// The digits left of the point, without leading zeros (empty when the integer part is 0).
std::string IntegerDigits(const DecimalDigits& d) {
    if (d.pointPos <= 0 || d.digits.empty()) return {};
    std::string out = d.digits.substr(0, static_cast<size_t>(d.pointPos));
    // Fills up when the digits end before the point: "15" with the point at 3 gives "150".
    out.append(static_cast<size_t>(d.pointPos) - out.size(), '0');
    return out;
}

// The first `count` digits right of the point, zeros filled in.
std::string DecimalPlaces(const DecimalDigits& d, int count) {
    std::string out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A negative index stands for a zero between the point and the first digit: "5" with the
        // point at -1 gives the indexes -1 and 0, so two places read "05".
        long index = static_cast<long>(d.pointPos) + i;
        bool inside = index >= 0 && index < static_cast<long>(d.digits.size());
        out += inside ? d.digits[static_cast<size_t>(index)] : '0';
    }
    return out;
}

// Fixed and Custom ask for the sign after rounding, so -0.001 at two decimals gives "0.00".
std::string Sign(const DecimalDigits& d) { return d.negative && !d.IsZero() ? "-" : ""; }

}  // namespace

std::string NumberFormat::General(const DecimalDigits& number, int precision) {
    if (auto text = NotFinite(number)) return *text;
    if (number.IsZero()) return "0";
    const std::string& digits = number.digits;
    const int size = static_cast<int>(digits.size());
    const int exponent = number.pointPos - 1;
    std::string out = Sign(number);
    // The exponent is that of the first digit: 0.0001 has -4 and stays plain, 0.00001 has -5 and
    // becomes "1E-05".
    if (exponent > -5 && exponent < precision) {
        if (number.pointPos <= 0) {
            out += "0.";
            out.append(static_cast<size_t>(-number.pointPos), '0');
            out += digits;
        } else if (number.pointPos >= size) {
            out += digits;
            out.append(static_cast<size_t>(number.pointPos - size), '0');
        } else {
            out += digits.substr(0, static_cast<size_t>(number.pointPos));
            out += '.';
            out += digits.substr(static_cast<size_t>(number.pointPos));
        }
        return out;
    }
    out += digits[0];
    if (size > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += exponent < 0 ? "E-" : "E+";
    std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2) e.insert(0, 1, '0');
    out += e;
    return out;
}

std::string NumberFormat::Fixed(DecimalDigits number, int decimals) {
    if (auto text = NotFinite(number)) return *text;
    if (decimals < 0) decimals = 0;
    number.RoundToDecimals(decimals);
    std::string integer = IntegerDigits(number);
    std::string out = Sign(number) + (integer.empty() ? "0" : integer);
    if (decimals > 0) out += "." + DecimalPlaces(number, decimals);
    return out;
}

bool NumberFormat::IsCustomPattern(std::string_view pattern) {
    return ParsePattern(pattern).has_value();
}

std::string NumberFormat::Custom(DecimalDigits number, std::string_view pattern) {
    std::optional<CustomPattern> p = ParsePattern(pattern);
    // The pattern is checked before the value, so a bad one raises even for NaN.
    if (!p) throw FormatError("Unsupported number format \"" + std::string(pattern) + "\"");
    if (auto text = NotFinite(number)) return *text;
    // Moving the point two places multiplies by 100 without touching the digits. It must come
    // before rounding: 0.1234 under "0.##%" gives "12.34%", not "12%".
    if (p->percent && !number.IsZero()) number.pointPos += 2;
    number.RoundToDecimals(p->maxDecimals);

    std::string integer = IntegerDigits(number);
    if (static_cast<int>(integer.size()) < p->minInteger) {
        // Padding comes before grouping so that the added zeros are grouped too: 12 under "0,000"
        // becomes "0012", then "0,012".
        integer.insert(0, static_cast<size_t>(p->minInteger) - integer.size(), '0');
    }
    if (p->grouping) {
        // Goes from right to left so that an inserted comma does not shift the positions still to
        // come: 1234567 gets commas at 4, then at 1.
        for (long at = static_cast<long>(integer.size()) - 3; at > 0; at -= 3) {
            integer.insert(static_cast<size_t>(at), 1, ',');
        }
    }
    std::string decimals = DecimalPlaces(number, p->maxDecimals);
    // Drops only zeros the pattern leaves optional: 2 under "0.0#" goes from "00" to "0" and reads
    // "2.0"; under "0.##" no decimals are left, so the point goes too.
    while (static_cast<int>(decimals.size()) > p->minDecimals && decimals.back() == '0') {
        decimals.pop_back();
    }
    std::string out = Sign(number) + integer;
    if (!decimals.empty()) out += "." + decimals;
    if (p->percent) out += '%';
    return out;
}
