// UTF-8 text helpers: walking and writing code points, and the full-width test of the headless
// text metric. Counting characters the game's way (UTF-16 code units) is Utf16's.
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
    // East Asian wide and full-width characters: CJK ideographs and punctuation, kana, hangul,
    // full-width forms.
    static bool IsFullWidth(char32_t codePoint);
};

}  // namespace platform
