// How wide a character and how high a line of text are, in canvas units. The front end installs
// a measurer over the real font (FontMetrics::SetMeasurer) so that layout and drawing agree;
// headless runs use FixedTextMeasurer.
#pragma once

#include "platform/assets/Font.h"

namespace platform {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // font may be null (the default font).
    virtual float Advance(char32_t codePoint, int fontSize, FontStyle style,
                          const Font* font) const = 0;
    virtual float LineHeight(int fontSize, const Font* font) const = 0;
};

// The headless metric: a full-width character (CJK ideographs and punctuation, kana, hangul,
// full-width forms) is fontSize wide, every other character half of that; a line is fontSize
// high. Style and font change nothing.
class FixedTextMeasurer : public TextMeasurer {
public:
    float Advance(char32_t codePoint, int fontSize, FontStyle style,
                  const Font* font) const override;
    float LineHeight(int fontSize, const Font* font) const override;
};

}  // namespace platform
