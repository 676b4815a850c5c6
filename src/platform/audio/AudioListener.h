// The scene component that hears the sounds. Its volume is the sound device's, shared by every
// listener (Audio::ListenerVolume).
#pragma once

#include "platform/scene/Component.h"

namespace platform {

class AudioListener : public Component {
public:
    static float Volume();
    static void SetVolume(float volume);
};

}  // namespace platform
