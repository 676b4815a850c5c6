// The textures of one renderer: each platform texture (Texture.h) decoded from its PNG file with
// SDL_image on first use and uploaded once. A texture without a file (made at run time) or whose
// file does not decode has no picture: its items are drawn in their colour alone, and the
// failure is logged once.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "platform/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null without a picture.
    SDL_Texture* Get(const std::shared_ptr<const Texture>& texture);

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
    };

    SDL_Texture* Upload(const Texture& texture);
    // Drops the entries of textures that no longer exist.
    void Sweep();

    SDL_Renderer* _renderer;
    std::unordered_map<const Texture*, Entry> _entries;
    size_t _sweepAt = 64;
};

}  // namespace platform::sdl
