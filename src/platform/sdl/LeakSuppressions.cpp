#include "platform/sdl/LeakSuppressions.h"

namespace platform::sdl {

const char* LeakSuppressions::List() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

}  // namespace platform::sdl

#if defined(__SANITIZE_ADDRESS__)
// LeakSanitizer's hook for a program's built-in suppressions.
extern "C" const char* __lsan_default_suppressions() {
    return platform::sdl::LeakSuppressions::List();
}
// Matched suppressions are expected; listing them at every exit is noise.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
