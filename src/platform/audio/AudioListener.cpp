#include "platform/AudioListener.h"

#include "platform/Audio.h"

namespace platform {

float AudioListener::Volume() {
    return Audio::ListenerVolume();
}

void AudioListener::SetVolume(float volume) {
    Audio::SetListenerVolume(volume);
}

}  // namespace platform
