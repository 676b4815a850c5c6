// The engine's sound device: the back end every audio source plays through (a NullAudioBackend
// until the front end installs its own), its clock, and the listener's volume.
// Main thread only.
#pragma once

#include <memory>

#include "platform/audio/IAudioBackend.h"

namespace platform {

class Audio {
public:
    static IAudioBackend& Backend();
    // Voices of the old back end end with it: sources that played on it read as stopped.
    static void SetBackend(std::unique_ptr<IAudioBackend> backend);

    // The audio clock (IAudioBackend::Now).
    static double Now() { return Backend().Now(); }

    // The listener's volume in [0, 1] over every sound; 1 at start.
    static float ListenerVolume();
    static void SetListenerVolume(float volume);

    // A new silent back end, listener volume 1.
    static void ResetForTests();
};

}  // namespace platform
