/*
 * Looks up a rendered character by a packed 64-bit key and, on a miss, draws it with SDL_ttf and
 * uploads it as a texture. Fonts come from the shared FontCache, with its default face standing in
 * for characters the requested face lacks. The cache owns the textures but not the renderer, which
 * must outlive it because destroying a renderer frees its textures.
 */
#include "platform/sdl/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/sdl/FontCache.h"

namespace platform::sdl {

GlyphCache::GlyphCache(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts)
    : _renderer(renderer), _fonts(std::move(fonts)) {}

GlyphCache::~GlyphCache() {
    for (auto& [key, glyph] : _glyphs) {
        if (glyph.texture != nullptr)
            SDL_DestroyTexture(glyph.texture);
    }
}

const Glyph& GlyphCache::Get(int face, int pixelSize, FontStyle style, int outline, char32_t cp) {
    // Clamping precedes the key, so an outline of 70 and one of 63 share an entry.
    pixelSize = std::clamp(pixelSize, 1, FontCache::kMaxPixelSize);
    outline = std::clamp(outline, 0, 63);
    // From the top: ten bits of face, two of style, six of outline, the pixel size from bit 21 and
    // the character in the low 21 bits. Widening one field means moving those above it.
    uint64_t key = (static_cast<uint64_t>(face & 0x3ff) << 53) |
                   (static_cast<uint64_t>(style) << 51) | (static_cast<uint64_t>(outline) << 45) |
                   (static_cast<uint64_t>(pixelSize) << 21) | static_cast<uint64_t>(cp & 0x1fffff);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end())
        return it->second;

    Glyph glyph;
    TTF_Font* font = _fonts->Get(face, pixelSize, style, outline);
    // Measured in the default face when the text's face lacks it (TtfTextMeasurer.h).
    if (font != nullptr && face != _fonts->DefaultFace() &&
        !TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) {
        font = _fonts->Get(_fonts->DefaultFace(), pixelSize, style, outline);
    }
    if (font != nullptr) {
        glyph.ascent = TTF_FontAscent(font);
        // Characters up to the space, and 0x3000, get no texture but still carry the ascent.
        if (cp > ' ' && cp != 0x3000) {
            SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp),
                                                             SDL_Color{255, 255, 255, 255});
            if (surface != nullptr) {
                glyph.texture = SDL_CreateTextureFromSurface(_renderer, surface);
                // The sizes are copied before the surface is freed. They are set even if the
                // upload failed, so the texture pointer alone tells whether there is something to
                // draw.
                glyph.width = surface->w;
                glyph.height = surface->h;
                SDL_FreeSurface(surface);
                if (glyph.texture != nullptr) {
                    SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
                }
            }
        }
    }
    // Failures are stored too, so they are not retried. Map references survive later insertions.
    return _glyphs.emplace(key, glyph).first->second;
}

}  // namespace platform::sdl
