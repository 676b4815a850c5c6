// The one screen a windowed start that failed shows: the failing system's name and its error,
// drawn with the default font over a black backdrop above everything else, and a line saying
// that any key ends the game. The window stays until the player closes it or presses a key, so
// the failure is seen rather than a window that vanishes at once.
#pragma once

#include <string>

namespace platform {
class GameObject;
}

class StartFailureScreen {
public:
    static constexpr const char* NodeName = "StartFailureScreen";

    // Builds the screen as a root canvas of the scene; error is "<system>: <what failed>".
    static platform::GameObject* Show(const std::string& error);
    // The text the screen shows for that error.
    static std::string MessageOf(const std::string& error);
};
