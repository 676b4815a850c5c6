// Rendered glyphs of one renderer: each character of a face at a pixel size, style and outline
// drawn once by SDL_ttf in white and kept as a texture, tinted per draw. The glyph picture's top
// is the face's ascent above the baseline (plus the outline), its left the pen position (less
// the outline).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/assets/Font.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

class FontCache;

struct Glyph {
    SDL_Texture* texture = nullptr;  // null for blank characters and failures
    int width = 0;
    int height = 0;
    int ascent = 0;  // the face's ascent at this size, in pixels
};

class GlyphCache {
public:
    // Texts that scale (a panel growing in) ask for a new size every frame; past this many
    // glyphs the cache starts over rather than keep every size it ever drew.
    static constexpr size_t kMaxGlyphs = 8192;

    GlyphCache(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The reference holds until the next Get.
    const Glyph& Get(int face, int pixelSize, FontStyle style, int outline, char32_t cp);
    size_t Size() const { return _glyphs.size(); }

private:
    void Clear();

    SDL_Renderer* _renderer;
    std::shared_ptr<FontCache> _fonts;
    std::unordered_map<uint64_t, Glyph> _glyphs;
};

}  // namespace platform::sdl
