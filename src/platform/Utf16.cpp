/*
 * Decodes UTF-8 into code points and builds on that one decoder to count, cut and convert text by
 * UTF-16 code units. Because the helpers share it, they agree on where characters start, even in
 * malformed text. The views returned by the cutting helpers point into the caller's bytes and live
 * no longer than those do.
 */
#include "platform/Utf16.h"

namespace platform {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

// The caller must keep pos below the size. On any error pos moves one byte only, so a valid
// character right after a broken sequence is still found.
char32_t Utf16::Next(std::string_view utf8, size_t& pos) {
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    size_t extra = 0;
    char32_t cp = 0;
    // The smallest code point that needs this sequence length, used to reject overlong forms.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return Replacement;
    }
    if (pos + extra >= utf8.size()) {  // truncated sequence
        ++pos;
        return Replacement;
    }
    for (size_t i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(utf8[pos + i]);
        if (!IsContinuation(c)) {
            ++pos;
            return Replacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Bytes C0 80 decode to 0, below the two-byte minimum 0x80, so they are refused, as are
    // surrogates and values past the Unicode range.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return Replacement;
    }
    pos += extra + 1;
    return cp;
}

size_t Utf16::Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t pos = 0; pos < utf8.size();) units += UnitsOf(Next(utf8, pos));
    return units;
}

// A character that would cross the limit is left out whole, because pos advances only after its
// units are known to fit.
std::string_view Utf16::Prefix(std::string_view utf8, size_t maxUnits) {
    size_t units = 0;
    size_t pos = 0;
    while (pos < utf8.size()) {
        size_t next = pos;
        units += UnitsOf(Next(utf8, next));
        if (units > maxUnits) break;
        pos = next;
    }
    return utf8.substr(0, pos);
}

// Empty text stays empty, since last never leaves 0.
std::string_view Utf16::DropLast(std::string_view utf8) {
    // Walk forward: stepping back over continuation bytes would misjudge malformed text.
    size_t last = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        last = pos;
        Next(utf8, pos);
    }
    return utf8.substr(0, last);
}

void Utf16::AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Replacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u16string Utf16::ToUtf16(std::string_view utf8) {
    std::u16string out;
    // UTF-16 never needs more units than UTF-8 has bytes, so this reservation is enough.
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t cp = Next(utf8, pos);
        if (cp > 0xFFFF) {
            // For U+1F600 the remainder is 0xF600: its top bits 0x3D give D83D and its low ten
            // bits 0x200 give DE00.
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
            // Skips the low surrogate just consumed as part of the pair.
            ++i;
        } else {
            AppendUtf8(out, unit);  // a lone surrogate becomes U+FFFD there
        }
    }
    return out;
}

}  // namespace platform
