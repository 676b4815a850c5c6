/*
 * Holds SDL's video and event subsystems between construction and destruction, and offers helpers
 * to empty the event queue and to name a renderer.
 */
#include "platform/sdl/VideoSession.h"

#include <SDL.h>

#include "platform/sdl/GameWindow.h"

namespace platform::sdl {

VideoSession::VideoSession() {
    _ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

VideoSession::~VideoSession() {
    // SDL counts the users of a subsystem, so a quit without a successful init could take video
    // away from another holder.
    if (_ok)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void VideoSession::DrainEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
}

std::string VideoSession::RendererLabel(const GameWindow& window) {
    SDL_RendererInfo info;
    std::string label =
        window.Renderer() != nullptr && SDL_GetRendererInfo(window.Renderer(), &info) == 0
            ? info.name
            : "none";
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    // The driver is asked only while a GL context is current, and the function is looked up at run
    // time, so nothing links against OpenGL.
    if (SDL_GL_GetCurrentContext() != nullptr) {
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
            if (const unsigned char* gl = get(kGlRenderer))
                label += std::string(" / ") + reinterpret_cast<const char*>(gl);
        }
    }
    return label;
}

}  // namespace platform::sdl
