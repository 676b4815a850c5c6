// The textures of one renderer: each platform texture (Texture.h) decoded from its PNG file with
// SDL_image on first use, or taken from its pixels when it was made at run time, and uploaded
// once. A texture with neither, or whose file does not decode, has no picture: its items are
// drawn in their colour alone, and the failure is logged once.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "platform/assets/Texture.h"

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
    // The picture's shape in white with its alpha, drawn additively: the flat fill of a hit flash.
    SDL_Texture* GetSilhouette(const std::shared_ptr<const Texture>& texture);

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
    };

    SDL_Texture* Upload(const Texture& texture);
    SDL_Texture* UploadPixels(const Texture& texture);
    SDL_Texture* UploadSilhouette(const Texture& texture);
    // Drops the entries of textures that no longer exist.
    void Sweep();

    SDL_Renderer* _renderer;
    std::unordered_map<const Texture*, Entry> _entries;
    std::unordered_map<const Texture*, Entry> _silhouettes;
    size_t _sweepAt = 64;
};

}  // namespace platform::sdl
