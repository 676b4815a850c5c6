// The text measurer of the front end (TextMeasurer.h): advances and line heights of the real
// typefaces (FontCache.h), in canvas units at the nominal font size, so that what layout groups
// are told is what the scene renderer draws. A character the face lacks is measured in the
// default face; without any face the fixed headless metric answers.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/ui/TextMeasurer.h"

namespace platform::sdl {

class FontCache;

class TtfTextMeasurer : public TextMeasurer {
public:
    explicit TtfTextMeasurer(std::shared_ptr<FontCache> fonts);

    float Advance(char32_t codePoint, int fontSize, FontStyle style,
                  const Font* font) const override;
    float LineHeight(int fontSize, const Font* font) const override;
    // The distance from a line's top to its baseline, in canvas units.
    float Ascent(int fontSize, const Font* font) const;

private:
    std::shared_ptr<FontCache> _fonts;
    FixedTextMeasurer _fallback;
    // Measuring runs many times a frame; glyph metrics never change for a face and size.
    mutable std::unordered_map<uint64_t, float> _advances;
};

}  // namespace platform::sdl
