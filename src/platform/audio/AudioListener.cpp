/*
 * Passes the volume straight through to Audio, which clamps it and tells the back end.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/Audio.h"

namespace platform {

float AudioListener::Volume() {
    return Audio::ListenerVolume();
}

void AudioListener::SetVolume(float volume) {
    Audio::SetListenerVolume(volume);
}

}  // namespace platform
