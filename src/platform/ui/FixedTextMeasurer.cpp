/*
 * Measures text from the font size alone: at size 20 a full-width character advances 20, any other
 * 10, and a line is 20 high.
 */
#include "platform/base/Utf8.h"
#include "platform/ui/TextMeasurer.h"

namespace platform {

float FixedTextMeasurer::Advance(char32_t codePoint, int fontSize, FontStyle, const Font*) const {
    float size = static_cast<float>(fontSize);
    return Utf8::IsFullWidth(codePoint) ? size : size * 0.5f;
}

float FixedTextMeasurer::LineHeight(int fontSize, const Font*) const {
    return static_cast<float>(fontSize);
}

}  // namespace platform
