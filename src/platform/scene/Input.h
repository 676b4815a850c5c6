// The input state of the current frame, as the engine reports it.
//
// The front end (or a test) reports changes as they happen: key and mouse-button presses and
// releases, and the pointer position in screen pixels (origin bottom-left). The frame driver
// latches them at the start of each frame: GetKeyDown / GetKeyUp are true during the one frame
// that began after the press or release was reported, GetKey while the key is held. A press and
// a release reported between two frames give both a down and an up in the next frame.
#pragma once

#include <cstdint>

#include "platform/base/Vector2.h"
#include "platform/scene/KeyCode.h"

namespace platform {

class Input {
public:
    static Vector2 MousePosition();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // True during the frame after any key or mouse button was pressed.
    static bool AnyKeyDown();
    // Buttons 0 (left), 1 (right), 2 (middle), up to 6.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Reports from the front end or tests.
    static void ReportKey(KeyCode key, bool pressed);
    static void ReportMouseButton(int button, bool pressed);
    static void ReportMousePosition(Vector2 position);

    static void ResetForTests();

private:
    friend class FrameDriver;
    static void BeginFrame();
};

}  // namespace platform
