// The rich-text markup of labels: <color=#RRGGBB> (or #RRGGBBAA, or a colour name: red, green,
// blue, yellow, white, black, grey, cyan, magenta, orange) ... </color>, <b> ... </b>,
// <i> ... </i>, <size=N> ... </size>. Tags nest; a tag left open runs to the end of the text, a
// closing tag with nothing open is dropped, and anything that is not a well-formed tag (such as
// "<color=#ffbb000>") is shown as text.
//
// "Visible characters" are the code points outside tags; the typewriter reveals them one at a
// time and never cuts a tag or a character in half.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"

namespace platform {

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the label's own font size

    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Runs of equal style in order; adjacent text of one style forms one run.
    static std::vector<TextRun> Parse(std::string_view text, Color baseColor, bool bold = false,
                                      bool italic = false);
    static std::string StripTags(std::string_view text);
    static size_t VisibleLength(std::string_view text);
    // The first `visible` characters with every tag met on the way, and closing tags for those
    // still open, so the result is well-formed.
    static std::string Reveal(std::string_view text, size_t visible);
    // What follows the first `visible` characters, tags kept whole.
    static std::string_view RestAfter(std::string_view text, size_t visible);

    // The length of a well-formed tag starting at text[at] ('<'), or 0 when there is none.
    static size_t TagLength(std::string_view text, size_t at);
};

}  // namespace platform
