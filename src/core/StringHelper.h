// Text operations shared by the screens: the rich-text colour wrapper, the percent and decimal
// formats stats are printed in, whole numbers in plain digits, escaped line breaks of
// configuration texts, null-or-empty tests, and a few text utilities (display width, input
// trimming, character-class tests, Chinese numerals, SHA-256, placeholders, an effect path).
//
// Texts are UTF-8. Where a rule counts characters it counts UTF-16 code units, through
// platform::Utf16, and never splits a character. Numbers follow the one fixed culture and the
// rounding of NumberFormat: floats at 7 significant digits, then half away from zero.
// Stateless; main thread or any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/FormatArg.h"
#include "platform/base/Color.h"

class StringHelper {
public:
    // The characters RemoverSpecificChar removes, as one text.
    static constexpr std::string_view SpecificChar =
        " []^-_*\u00d7\u2015()$%~!/@#\u2026&\uffe5\u2014+=<>\u300a\u300b|\uff01?\uff1f:\uff1a"
        "\u2022`\u00b7\u3001\u3002\uff0c\uff1b,.;\"\u2018\u2019\u201c\u201d";
    static constexpr std::string_view EnglishOrNumberString =
        "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The Chinese numerals of the digits 0 to 9.
    static constexpr std::array<std::string_view, 10> strArr = {
        "\u96f6", "\u4e00", "\u4e8c", "\u4e09", "\u56db",
        "\u4e94", "\u516d", "\u4e03", "\u516b", "\u4e5d"};

    // A null pointer or the empty text.
    static bool IsNullOrEmpty(const char* str) { return str == nullptr || *str == '\0'; }
    static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
    static bool isEmpty(const char* value) { return IsNullOrEmpty(value); }
    static bool isEmpty(std::string_view value) { return value.empty(); }

    static bool Contains(std::string_view str, std::string_view value);
    // Every occurrence of oldValue, left to right; an empty oldValue changes nothing.
    static std::string Replace(std::string_view str, std::string_view oldValue,
                               std::string_view newValue);
    // The two characters backslash and n become a line feed.
    static std::string ReplaceLine(std::string_view str);
    static std::string RemoveAllSpaces(std::string_view str);
    // Split at every ','; empty pieces stay ("1,,2" gives three pieces).
    static std::vector<std::string> GetSplit(std::string_view reward);

    // Display width: each UTF-16 code unit of 128 or more counts 2, any other 1.
    static int32_t Length(std::string_view str);
    // Drops whole characters from the end while the display width exceeds limitLen.
    static std::string InputRevise(std::string_view str, int32_t limitLen);

    // Any character in U+4E00 to U+9FA5.
    static bool HasChinese(std::string_view str);
    // Only the digits 0 to 9; the empty text counts.
    static bool IsInteger(std::string_view s);
    // Only the characters of EnglishOrNumberString; the empty text counts.
    static bool IsEnglishOrNumber(std::string_view text);
    static std::string RemoverSpecificChar(std::string_view word);

    // "<color=#" + color + ">" + content + "</color>".
    static std::string ToColor(std::string_view content, std::string_view color);
    // The same with the colour as six upper-case hex digits RRGGBB; alpha is ignored.
    static std::string ToColor(std::string_view content, const platform::Color& color);

    // "0.##%": 0.125 gives 12.5%, 1 gives 100%.
    static std::string ToPercentage(float f);
    // A whole number (optionally negative) in plain digits, anything else as ToPercentage.
    static std::string ToNeedPercentage(float f);
    static std::string ToF1(float f);
    static std::string ToF2(float f);
    static std::string ToF3(float f);
    // A whole number (optionally negative) in plain digits, anything else as ToF1.
    static std::string ToNeedF1(float f);
    // Digit groups of three: 1234567 gives 1,234,567.
    static std::string numberToThousands(int64_t value);
    // 0 for the empty text; otherwise a 32-bit integer with an optional leading sign, group
    // separators and a decimal point followed only by zeros. Raises FormatError for any other
    // text and std::overflow_error for a non-zero decimal part or a value out of range.
    static int32_t thousandthToNumber(std::string_view value);

    // For i from 0, every "{i}" replaced by the text of args[i]; later replacements see the
    // results of earlier ones. Nothing else is a placeholder here; the empty text is returned
    // as it is.
    static std::string ToFormat(std::string_view str, const std::vector<FormatArg>& args);

    // Standard Chinese numerals for 0 to 999,999,999 (10 gives 十, 105 gives 一百零五);
    // raises std::out_of_range outside.
    static std::string ToChinese(int64_t num);

    // 64 lower-case hex digits of the SHA-256 of the text's UTF-8 bytes.
    static std::string sha256(std::string_view randomString);

    static std::string ToResPath(std::string_view resName);
};
