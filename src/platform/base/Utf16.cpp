/*
 * Counts, cuts and converts text by stepping through it with Utf8::Next, which moves at least one
 * byte each time, so the loops end. Prefix and DropLast return views into the caller's text, valid
 * only as long as that text is.
 */
#include "platform/base/Utf16.h"

#include "platform/base/Utf8.h"

namespace platform {

char32_t Utf16::Next(std::string_view utf8, size_t& pos) { return Utf8::Next(utf8, pos); }

size_t Utf16::Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t pos = 0; pos < utf8.size();) units += UnitsOf(Next(utf8, pos));
    return units;
}

std::string_view Utf16::Prefix(std::string_view utf8, size_t maxUnits) {
    size_t units = 0;
    size_t pos = 0;
    while (pos < utf8.size()) {
        // pos moves only once the character fits: with maxUnits 1, a leading two-unit character
        // gives an empty result.
        size_t next = pos;
        units += UnitsOf(Next(utf8, next));
        if (units > maxUnits) break;
        pos = next;
    }
    return utf8.substr(0, pos);
}

std::string_view Utf16::DropLast(std::string_view utf8) {
    // Walk forward: stepping back over continuation bytes would misjudge malformed text.
    size_t last = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        last = pos;
        Next(utf8, pos);
    }
    return utf8.substr(0, last);
}

void Utf16::AppendUtf8(std::string& out, char32_t cp) { Utf8::Append(out, cp); }

std::u16string Utf16::ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: four bytes give at most two units, and a malformed byte gives one.
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t cp = Next(utf8, pos);
        if (cp > 0xFFFF) {
            // U+1F600 leaves 0xF600 here: the top ten bits give 0xD83D, the low ten 0xDE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            char32_t cp = 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            AppendUtf8(out, cp);
            // The low surrogate was used up with the high one.
            ++i;
        } else {
            AppendUtf8(out, unit);  // a lone surrogate becomes U+FFFD there
        }
    }
    return out;
}

}  // namespace platform
