// Leaks inside the system libraries the front end uses, which sanitizer builds must not report
// as ours: fontconfig loses a little memory parsing its configuration, and SDL leaves its
// session-bus connection to libdbus, once per process each. Kept in one list, read by
// LeakSanitizer at exit; ordinary builds ignore it.
#pragma once

namespace platform::sdl {

class LeakSuppressions {
public:
    // Referenced by the front end's entry points so the list is linked into every program that
    // uses them.
    static const char* List();
};

}  // namespace platform::sdl
