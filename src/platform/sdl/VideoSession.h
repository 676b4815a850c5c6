// SDL's video for callers outside the window loop (benchmarks that drive their own frames): the
// video and event subsystems held for the object's life, events drained on request, and the name
// of a window's renderer ("opengl / llvmpipe (LLVM ...)": SDL's renderer and, for an OpenGL one,
// the GL driver's GL_RENDERER).
#pragma once

#include <string>

namespace platform::sdl {

class GameWindow;

class VideoSession {
public:
    VideoSession();
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;

    bool Ok() const { return _ok; }
    // Drops every pending event.
    void DrainEvents();
    static std::string RendererLabel(const GameWindow& window);

private:
    bool _ok = false;
};

}  // namespace platform::sdl
