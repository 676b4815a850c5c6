// Number texts under the game's one fixed culture: "." decimal point, "," group separator, "-"
// for negative numbers, "%" after a percentage; "NaN", "Infinity" and "-Infinity" for values
// that are not finite. A value that rounds to zero is written without a sign.
//
// - General: the significant digits as they are, trailing zeros dropped; exponent form
//   ("1.5E+07", "1E-05") when the exponent is -5 or below, or at least the precision (7 for
//   floats, 15 for doubles).
// - Fixed ("F<n>"): exactly n decimals.
// - Custom patterns in the "0.##" family: '0' is a digit always written, '#' a digit written
//   when it matters; a ',' between the integer placeholders groups the digits by three; a final
//   '%' multiplies by 100 and appends "%". Examples: "0.##", "0.00", "#,0", "0.##%". Any other
//   pattern raises FormatError.
//
// Rounding is half away from zero on the digits of DecimalDigits (see there).
#pragma once

#include <string>
#include <string_view>

#include "core/DecimalDigits.h"

class NumberFormat {
public:
    static std::string General(const DecimalDigits& number, int precision);
    static std::string Fixed(DecimalDigits number, int decimals);
    static std::string Custom(DecimalDigits number, std::string_view pattern);
    static bool IsCustomPattern(std::string_view pattern);

    // The same for a float, at 7 significant digits.
    static std::string General(float value) { return General(DecimalDigits::FromFloat(value), 7); }
    static std::string Fixed(float value, int decimals) {
        return Fixed(DecimalDigits::FromFloat(value), decimals);
    }
    static std::string Custom(float value, std::string_view pattern) {
        return Custom(DecimalDigits::FromFloat(value), pattern);
    }
};
