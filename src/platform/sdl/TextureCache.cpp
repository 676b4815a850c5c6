/*
 * Maps each platform texture, by address, to an SDL texture made on first request, with a separate
 * map for white silhouettes. An entry holds its source weakly, so the cache never keeps a picture
 * alive, and a hit counts only if the weak reference still leads to the very object asked for.
 * Failed uploads are stored as null as well, which stops the file from being decoded again on each
 * draw. The SDL textures belong to the cache and must be destroyed before their renderer, so the
 * renderer has to outlive it.
 */
#include "platform/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/base/Log.h"

namespace platform::sdl {

TextureCache::~TextureCache() {
    for (auto* entries : {&_entries, &_silhouettes}) {
        for (auto& [key, entry] : *entries) {
            if (entry.texture != nullptr)
                SDL_DestroyTexture(entry.texture);
        }
    }
}

// Works like Get but on its own map, so one picture can have a normal and a silhouette texture at
// once.
SDL_Texture* TextureCache::GetSilhouette(const std::shared_ptr<const Texture>& texture) {
    if (!texture)
        return nullptr;
    auto it = _silhouettes.find(texture.get());
    if (it != _silhouettes.end()) {
        // A source that has gone locks to null and so never equals the non-null argument; the
        // stale texture is then destroyed and made afresh.
        if (it->second.source.lock() == texture)
            return it->second.texture;
        if (it->second.texture != nullptr)
            SDL_DestroyTexture(it->second.texture);
        _silhouettes.erase(it);
    }
    SDL_Texture* uploaded = UploadSilhouette(*texture);
    _silhouettes.emplace(texture.get(), Entry{texture, uploaded});
    return uploaded;
}

SDL_Texture* TextureCache::UploadSilhouette(const Texture& texture) {
    SDL_Surface* source = nullptr;
    if (!texture.File().empty()) {
        source = IMG_Load(texture.File().c_str());
    } else if (!texture.Pixels().empty()) {
        // The surface borrows the texture's pixels without copying them. The const_cast only
        // satisfies SDL's signature: the surface is read by the conversion below and freed, and
        // the whitening is done on the converted copy.
        source = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint8_t*>(texture.Pixels().data()), texture.Width(), texture.Height(), 32,
            texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    }
    if (source == nullptr)
        return nullptr;
    // A fixed format gives the loop four bytes per pixel in the order red, green, blue, alpha,
    // whatever the PNG held.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(source);
    if (rgba == nullptr)
        return nullptr;
    // White wherever the picture is, with its alpha: the shape a flat fill paints.
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by the pitch, which may be larger than width x 4.
        auto* row = static_cast<uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            row[x * 4 + 0] = 255;
            row[x * 4 + 1] = 255;
            row[x * 4 + 2] = 255;
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_Texture* result = SDL_CreateTextureFromSurface(_renderer, rgba);
    SDL_FreeSurface(rgba);
    // Additive blending adds the colour scaled by alpha to what is already there, so transparent
    // parts leave the target unchanged although their pixels are white too.
    if (result != nullptr)
        SDL_SetTextureBlendMode(result, SDL_BLENDMODE_ADD);
    return result;
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture)
        return nullptr;
    auto it = _entries.find(texture.get());
    if (it != _entries.end()) {
        // The same address may hold a new texture once the old one is gone.
        if (it->second.source.lock() == texture)
            return it->second.texture;
        if (it->second.texture != nullptr)
            SDL_DestroyTexture(it->second.texture);
        _entries.erase(it);
    }
    SDL_Texture* uploaded = Upload(*texture);
    _entries.emplace(texture.get(), Entry{texture, uploaded});
    // Textures made at run time come and go; their entries must not pile up.
    if (_entries.size() >= _sweepAt) {
        Sweep();
        _sweepAt = std::max<size_t>(64, _entries.size() * 2);
    }
    return uploaded;
}

void TextureCache::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.source.expired()) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            // erase returns the following entry; stepping the erased iterator would be undefined.
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

// A file takes precedence over pixels. The surface is only a stop on the way to the renderer and
// is freed whether or not the upload succeeds.
SDL_Texture* TextureCache::Upload(const Texture& texture) {
    if (texture.File().empty())
        return UploadPixels(texture);
    SDL_Surface* surface = IMG_Load(texture.File().c_str());
    if (surface == nullptr) {
        Log::Warning("textures: cannot decode " + texture.File().string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Texture* result = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (result == nullptr) {
        Log::Warning("textures: cannot upload " + texture.File().string() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(result, SDL_BLENDMODE_BLEND);
    return result;
}

SDL_Texture* TextureCache::UploadPixels(const Texture& texture) {
    const auto& pixels = texture.Pixels();
    const int w = texture.Width();
    const int h = texture.Height();
    // The buffer must cover the full picture because SDL reads w x h x 4 bytes from it: a 16 x 16
    // texture needs 1024. Extra bytes are ignored.
    if (pixels.empty() || w <= 0 || h <= 0 ||
        pixels.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4)
        return nullptr;
    SDL_Texture* result =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (result == nullptr) {
        Log::Warning("textures: cannot upload " + texture.Path() + ": " + SDL_GetError());
        return nullptr;
    }
    // The rows are tightly packed, so the pitch is exactly w x 4.
    SDL_UpdateTexture(result, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(result, SDL_BLENDMODE_BLEND);
    return result;
}

}  // namespace platform::sdl
