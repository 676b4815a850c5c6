/*
 * Checks that the buffer holds exactly four bytes per pixel, wraps it in an SDL surface without
 * copying it, and has SDL_image encode that surface to the file.
 */
#include "platform/sdl/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/base/Log.h"

namespace platform::sdl {

bool PngWriter::Write(const std::filesystem::path& file, int width, int height,
                      const std::vector<uint8_t>& rgba) {
    // The sizes are widened before multiplying, so a large picture does not overflow int.
    if (width < 1 || height < 1 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("png: " + file.string() + ": the pixels do not match the size");
        return false;
    }
    // SDL only reads the pixels here.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error(std::string("png: ") + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok)
        Log::Error("png: cannot write " + file.string() + ": " + IMG_GetError());
    // Frees the surface alone; the pixels still belong to the caller's vector.
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace platform::sdl
