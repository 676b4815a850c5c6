// UTF-8 text helpers: walking code points, counting UTF-16 code units (the unit the game counts
// text length in), and the full-width test of the headless text metric.
//
// Malformed bytes decode as U+FFFD one byte at a time, so a walk always ends and never splits a
// valid character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class Utf8 {
public:
    // The code point starting at text[index]; index moves past it. index must be < size.
    static char32_t Next(std::string_view text, size_t& index);
    static void Append(std::string& out, char32_t codePoint);
    static size_t CodePointCount(std::string_view text);
    // Code points above U+FFFF count two.
    static size_t Utf16Length(std::string_view text);
    // The longest prefix of whole characters that fits in maxUtf16 code units.
    static std::string_view TruncateUtf16(std::string_view text, size_t maxUtf16);
    // Byte length of the text without its last character (0 for empty text).
    static size_t DropLast(std::string_view text);
    // East Asian wide and full-width characters: CJK ideographs and punctuation, kana, hangul,
    // full-width forms.
    static bool IsFullWidth(char32_t codePoint);
};

}  // namespace platform
