/*
 * Holds the current back end and the listener volume in one shared state, built on first use. The
 * volume is kept here as well as in the back end, so it survives a change of back end.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/audio/NullAudioBackend.h"

namespace platform {
namespace {

struct AudioState {
    std::unique_ptr<IAudioBackend> backend = std::make_unique<NullAudioBackend>();
    float listenerVolume = 1.0f;
};

AudioState& State() {
    static AudioState state;
    return state;
}

}  // namespace

IAudioBackend& Audio::Backend() {
    return *State().backend;
}

void Audio::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    // Null is ignored, so Backend() can count on there being an object to return.
    if (!backend) return;
    AudioState& s = State();
    s.backend = std::move(backend);
    // A new back end does not know the current volume, so it is handed over at once.
    s.backend->SetMasterVolume(s.listenerVolume);
}

float Audio::ListenerVolume() {
    return State().listenerVolume;
}

void Audio::SetListenerVolume(float volume) {
    AudioState& s = State();
    // Values outside the range are clamped: 1.5 is stored and passed on as 1.
    s.listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    s.backend->SetMasterVolume(s.listenerVolume);
}

void Audio::ResetForTests() {
    AudioState& s = State();
    s.backend = std::make_unique<NullAudioBackend>();
    s.listenerVolume = 1.0f;
}

}  // namespace platform
