// A number as the decimal digits the game prints it from.
//
// Floats are taken at 7 significant digits and doubles at 15 (correctly rounded from their exact
// binary value), integers exactly. Formats then round these digits half away from zero at their
// last shown decimal, so 2.675f (2.67499995... in binary) is 2.675 here and 2.68 at two
// decimals: the rounding a player expects, not printf's.
#pragma once

#include <cstdint>
#include <string>

struct DecimalDigits {
    enum class Kind { Finite, NaN, PositiveInfinity, NegativeInfinity };

    Kind kind = Kind::Finite;
    bool negative = false;
    // Significant digits without leading or trailing zeros; empty for zero.
    std::string digits;
    // Where the decimal point sits: the value is 0.<digits> x 10^pointPos.
    int pointPos = 0;

    static DecimalDigits FromFloat(float value);
    static DecimalDigits FromDouble(double value);
    static DecimalDigits FromInteger(int64_t value);
    static DecimalDigits FromUnsigned(uint64_t value);

    bool IsFinite() const { return kind == Kind::Finite; }
    bool IsZero() const { return digits.empty(); }

    // Keeps `decimals` digits after the decimal point, rounding half away from zero.
    void RoundToDecimals(int decimals);
};
