/*
 * Decodes and encodes UTF-8 one code point at a time; CodePointCount walks text with the same
 * decoder. Next checks a sequence in full before it moves the index past it, and on failure steps
 * over the first byte alone. Append swaps invalid code points for U+FFFD, so what it adds is
 * well-formed.
 */
#include "platform/base/Utf8.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

char32_t Utf8::Next(std::string_view text, size_t& index) {
    // char may be signed, and bytes from 0x80 up would then compare as negative.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char c = byte(index);
    int extra = 0;
    char32_t cp = 0;
    // The smallest value that needs this many bytes. C0 80 decodes to 0, below 0x80, and is
    // refused as over-long.
    char32_t min = 0;
    if (c < 0x80) {
        ++index;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
        min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
        min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
        min = 0x10000;
    } else {
        // A continuation byte with no lead, or a byte from 0xF8 up, cannot start a sequence.
        ++index;
        return kReplacement;
    }
    // The last byte needed is at index + extra: a three-byte lead at 5 in a text of 7 bytes needs
    // byte 7, so it is truncated.
    if (index + static_cast<size_t>(extra) >= text.size()) {
        ++index;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char n = byte(index + static_cast<size_t>(k));
        if (!IsContinuation(n)) {
            // Skips the lead only, so the byte that broke the sequence is decoded afresh: E4 41 42
            // gives U+FFFD, then A and B.
            ++index;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
        cp = (cp << 6) | (n & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++index;
        return kReplacement;
    }
    index += static_cast<size_t>(extra) + 1;
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    // Replaced before the length is chosen, so a surrogate is written as the three bytes of
    // U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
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

size_t Utf8::CodePointCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        Next(text, i);
        ++count;
    }
    return count;
}

// Both ends of each range are included. The half-width forms that start at U+FF61 fall outside and
// give false.
bool Utf8::IsFullWidth(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) ||    // hangul jamo
           (c >= 0x2E80 && c <= 0x303E) ||    // CJK radicals, symbols and punctuation
           (c >= 0x3041 && c <= 0x33FF) ||    // kana, CJK compatibility
           (c >= 0x3400 && c <= 0x4DBF) ||    // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||    // CJK unified ideographs
           (c >= 0xA000 && c <= 0xA4CF) ||    // Yi
           (c >= 0xAC00 && c <= 0xD7A3) ||    // hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||    // CJK compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||    // CJK compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||    // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||    // full-width signs
           (c >= 0x20000 && c <= 0x3FFFD);    // CJK extensions B and beyond
}

}  // namespace platform
