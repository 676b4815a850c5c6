/*
 * Turns binary numbers into a digit string plus a decimal point position, and rounds on those
 * digits instead of on the binary value. Each finite result is passed through StripTrailingZeros,
 * which gives every value one form and zero an empty string.
 */
#include "core/DecimalDigits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

void StripTrailingZeros(DecimalDigits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.pointPos = 0;
}

// For 1234.5 at 7 digits the buffer holds "1.234500e+03": the digits become 1234500, pointPos is 3
// + 1 = 4, and stripping leaves 0.12345 x 10^4.
DecimalDigits FromBinary(double value, int significant) {
    DecimalDigits d;
    if (std::isnan(value)) {
        d.kind = DecimalDigits::Kind::NaN;
        return d;
    }
    if (std::isinf(value)) {
        d.kind = value > 0 ? DecimalDigits::Kind::PositiveInfinity
                           : DecimalDigits::Kind::NegativeInfinity;
        return d;
    }
    d.negative = std::signbit(value);
    // printf's %e rounds the exact binary value correctly to the asked number of digits.
    char buf[64];
    // %e writes one digit before the point, hence one fewer after it.
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(value));
    const char* p = buf;
    for (; *p != 'e' && *p != '\0'; ++p) {
        if (*p >= '0' && *p <= '9') d.digits += *p;
    }
    int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    d.pointPos = exponent + 1;
    size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
    } else {
        d.digits.erase(0, lead);  // only for zero, which %e writes as 0.000000e+00
    }
    StripTrailingZeros(d);
    return d;
}

}  // namespace

DecimalDigits DecimalDigits::FromFloat(float value) { return FromBinary(value, 7); }

DecimalDigits DecimalDigits::FromDouble(double value) { return FromBinary(value, 15); }

DecimalDigits DecimalDigits::FromUnsigned(uint64_t value) {
    DecimalDigits d;
    d.digits = std::to_string(value);
    // Set before stripping, which shortens digits but not the magnitude: 1200 becomes "12" with
    // pointPos 4.
    d.pointPos = static_cast<int>(d.digits.size());
    if (value == 0) d.digits.clear();
    StripTrailingZeros(d);
    return d;
}

DecimalDigits DecimalDigits::FromInteger(int64_t value) {
    // Through the unsigned magnitude, so the smallest 64-bit value is not negated in signed.
    uint64_t magnitude =
        value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    DecimalDigits d = FromUnsigned(magnitude);
    d.negative = value < 0;
    return d;
}

void DecimalDigits::RoundToDecimals(int decimals) {
    if (!IsFinite() || digits.empty()) return;
    // How many leading digits survive. For 2.675 at two decimals it is 1 + 2 = 3, the next digit
    // is 5, and 267 becomes 268.
    long keep = static_cast<long>(pointPos) + decimals;
    if (keep >= static_cast<long>(digits.size())) return;
    // The first digit lies beyond the rounding position, so the value is under half a unit: 0.004
    // at one decimal is zero.
    if (keep < 0) {
        digits.clear();
        pointPos = 0;
        return;
    }
    bool roundUp = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (roundUp) {
        while (!digits.empty() && digits.back() == '9') digits.pop_back();
        // The carry ran through every kept digit, or none was kept: 9.99 at one decimal becomes
        // "1" with pointPos 2, which is 10.
        if (digits.empty()) {
            digits = "1";
            ++pointPos;
        } else {
            ++digits.back();
        }
    }
    StripTrailingZeros(*this);
}
