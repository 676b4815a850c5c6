#include "config/FloatText.h"

#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace QuarnConfig {

void AppendFloatText(std::string& out, float value) {
    // Shortest round-trip digits come from the scientific form; they are then written out in
    // positional form, padded with zeros, which reads back to the same float.
    char buffer[32];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    std::size_t e = text.find('e');
    if (ec != std::errc{} || e == std::string_view::npos) {
        out += text;  // inf and nan have no digits to move
        return;
    }

    std::string_view mantissa = text.substr(0, e);
    if (!mantissa.empty() && mantissa.front() == '-') {
        out += '-';
        mantissa.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);

    char digits[16];
    int count = 0;
    for (char c : mantissa) {
        if (c != '.')
            digits[count++] = c;
    }

    // The value is 0.d1d2...dn times ten to the power intDigits.
    int intDigits = exponent + 1;
    if (intDigits <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-intDigits), '0');
        out.append(digits, static_cast<std::size_t>(count));
    } else if (intDigits >= count) {
        out.append(digits, static_cast<std::size_t>(count));
        out.append(static_cast<std::size_t>(intDigits - count), '0');
    } else {
        out.append(digits, static_cast<std::size_t>(intDigits));
        out += '.';
        out.append(digits + intDigits, static_cast<std::size_t>(count - intDigits));
    }
}

std::string FloatText(float value) {
    std::string text;
    AppendFloatText(text, value);
    return text;
}

}  // namespace QuarnConfig
