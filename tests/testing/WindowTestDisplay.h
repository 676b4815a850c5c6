// A private X server for one window test, with SDL pointed at it: software drawing straight
// into the window (no GL driver of the machine matters) and the dummy sound driver. The
// environment is put back when the object goes. Ok() is false when Xvfb could not start; the
// fixture then skips, or fails when XvfbServer::DisplayRequired().
#pragma once

#include <list>
#include <memory>

#include "testing/ScopedEnv.h"
#include "testing/XvfbServer.h"

class WindowTestDisplay {
public:
    WindowTestDisplay() : _xvfb(std::make_unique<XvfbServer>()) {
        if (!_xvfb->Ok()) return;
        _env.emplace_back("DISPLAY", _xvfb->Display().c_str());
        _env.emplace_back("WAYLAND_DISPLAY", nullptr);
        _env.emplace_back("SDL_RENDER_DRIVER", "software");
        _env.emplace_back("SDL_FRAMEBUFFER_ACCELERATION", "0");
        _env.emplace_back("SDL_AUDIODRIVER", "dummy");
    }
    WindowTestDisplay(const WindowTestDisplay&) = delete;
    WindowTestDisplay& operator=(const WindowTestDisplay&) = delete;
    ~WindowTestDisplay() {
        // The variables go before the server they name.
        _env.clear();
        _xvfb.reset();
    }

    bool Ok() const { return _xvfb->Ok(); }

private:
    std::unique_ptr<XvfbServer> _xvfb;
    std::list<ScopedEnv> _env;
};
