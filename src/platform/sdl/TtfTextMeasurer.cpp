/*
 * Answers text metrics from SDL_ttf fonts that the shared font cache opens, falling back to the
 * fixed measurer when no font can answer. Advances are remembered per face, size, style and
 * character; line heights and ascents are asked of the font each time. The memory is filled from
 * const methods without a lock, so calls must not run in parallel.
 */
#include "platform/sdl/TtfTextMeasurer.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/sdl/FontCache.h"

namespace platform::sdl {
namespace {

// Packs the four values into separate bits: the character in the low 32, the size in the next 16,
// the style from bit 48 and the face from bit 50. A style value above 3 would run into the face
// bits.
uint64_t AdvanceKey(int face, int size, FontStyle style, char32_t cp) {
    return (static_cast<uint64_t>(face & 0xfff) << 50) | (static_cast<uint64_t>(style) << 48) |
           (static_cast<uint64_t>(std::clamp(size, 0, 0xffff)) << 32) | static_cast<uint64_t>(cp);
}

}  // namespace

TtfTextMeasurer::TtfTextMeasurer(std::shared_ptr<FontCache> fonts) : _fonts(std::move(fonts)) {}

float TtfTextMeasurer::Advance(char32_t cp, int fontSize, FontStyle style, const Font* font) const {
    int face = _fonts->FaceOf(font);
    if (face < 0)
        return _fallback.Advance(cp, fontSize, style, font);
    // The style is settled before the key is built, so requests that come down to the same style
    // share one entry.
    style = FontCache::EffectiveStyle(style, font);
    uint64_t key = AdvanceKey(face, fontSize, style, cp);
    if (auto it = _advances.find(key); it != _advances.end())
        return it->second;

    float advance = 0.0f;
    TTF_Font* handle = _fonts->Get(face, fontSize, style);
    // A tab is as wide as four spaces: a space of 5 gives 20.
    if (handle != nullptr && cp == '\t') {
        int space = 0;
        TTF_GlyphMetrics32(handle, ' ', nullptr, nullptr, nullptr, nullptr, &space);
        advance = static_cast<float>(space * 4);
    } else {
        // The default face is tried only when the chosen one lacks the character and is not itself
        // the default.
        if (handle != nullptr && !TTF_GlyphIsProvided32(handle, cp) &&
            face != _fonts->DefaultFace()) {
            handle = _fonts->Get(_fonts->DefaultFace(), fontSize, style);
        }
        int a = 0;
        if (handle != nullptr &&
            TTF_GlyphMetrics32(handle, cp, nullptr, nullptr, nullptr, nullptr, &a) == 0) {
            advance = static_cast<float>(a);
        } else {
            advance = _fallback.Advance(cp, fontSize, style, font);
        }
    }
    // Fallback results are remembered too, so a failed lookup is not repeated.
    _advances.emplace(key, advance);
    return advance;
}

float TtfTextMeasurer::LineHeight(int fontSize, const Font* font) const {
    TTF_Font* handle = _fonts->Get(_fonts->FaceOf(font), fontSize);
    if (handle == nullptr)
        return _fallback.LineHeight(fontSize, font);
    return static_cast<float>(TTF_FontLineSkip(handle));
}

float TtfTextMeasurer::Ascent(int fontSize, const Font* font) const {
    TTF_Font* handle = _fonts->Get(_fonts->FaceOf(font), fontSize);
    // Without a font the baseline is put at four fifths of the size: 16 for size 20.
    if (handle == nullptr)
        return static_cast<float>(fontSize) * 0.8f;
    return static_cast<float>(TTF_FontAscent(handle));
}

}  // namespace platform::sdl
