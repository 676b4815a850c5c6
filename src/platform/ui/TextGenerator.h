// Lays a label's text out in lines: rich-text runs (RichText.h) measured with the current
// measurer (FontMetrics.h), broken at explicit line breaks and, when wrapping, where the next
// character would pass the width: after the last space of the line, or between full-width
// characters, or, for one long word, before the character that does not fit. The space a line
// breaks at is dropped.
//
// Drawing and layout use the same lines, so what the front end draws has the size that layout
// groups and fitters were told.
#pragma once

#include <string_view>
#include <vector>

#include "platform/assets/Font.h"
#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/ui/RichText.h"

namespace platform {

struct TextSettings {
    const Font* font = nullptr;
    int fontSize = 32;
    FontStyle style = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool wrap = true;
    float width = 0.0f;  // the wrapping width, used when wrap is set
    Color color = Color::White();
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0f;
    float height = 0.0f;
};

class TextGenerator {
public:
    static std::vector<TextLine> Layout(std::string_view text, const TextSettings& settings);
    // Width: the widest line without wrapping. Height: the lines' heights as laid out.
    static Vector2 PreferredSize(std::string_view text, const TextSettings& settings);
    static float PreferredWidth(std::string_view text, const TextSettings& settings);
    static float PreferredHeight(std::string_view text, const TextSettings& settings);
};

}  // namespace platform
