/*
 * Copies UTF-8 text byte by byte; the byte "<" never occurs inside a longer character, so none is
 * split.
 */
#include "ui/RichTextEscape.h"

std::string UIRichText::Escape(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (char c : typed) {
        if (c == '<') {
            out += "\xEF\xBC\x9C";
        } else {
            out += c;
        }
    }
    return out;
}
