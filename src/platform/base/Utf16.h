// The one place where the game counts characters. Texts are UTF-8 in memory, but the game's
// rules count characters as UTF-16 code units (a character outside the Basic Multilingual Plane
// is two units), as the engine's strings do.
//
// Contract:
// - Nothing here ever splits a character: cutting helpers work on whole code points.
// - Malformed UTF-8 (a stray continuation byte, a truncated or over-long sequence, an encoded
//   surrogate) decodes as U+FFFD, one unit, consuming one byte; so every byte is covered once.
// - Lone surrogates in UTF-16 input encode as U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class Utf16 {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    // Decodes the code point that starts at pos and moves pos past it. pos must be below the
    // text's size.
    static char32_t Next(std::string_view utf8, size_t& pos);

    // 2 for a code point outside the Basic Multilingual Plane, else 1.
    static size_t UnitsOf(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }

    // UTF-16 code units of the text.
    static size_t Length(std::string_view utf8);

    // The longest start of the text made of whole code points and at most maxUnits units.
    static std::string_view Prefix(std::string_view utf8, size_t maxUnits);

    // The text without its last code point (empty stays empty).
    static std::string_view DropLast(std::string_view utf8);

    static void AppendUtf8(std::string& out, char32_t codePoint);
    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
};

}  // namespace platform
