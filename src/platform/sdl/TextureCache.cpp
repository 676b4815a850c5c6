#include "platform/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/Log.h"

namespace platform::sdl {

TextureCache::~TextureCache() {
    for (auto& [key, entry] : _entries) {
        if (entry.texture != nullptr)
            SDL_DestroyTexture(entry.texture);
    }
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
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* TextureCache::Upload(const Texture& texture) {
    if (texture.File().empty())
        return nullptr;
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

}  // namespace platform::sdl
