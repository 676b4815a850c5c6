// What plays the sounds: the small interface between the audio sources and a sound device. The
// headless runs and the tests use NullAudioBackend; the front end installs one over its device
// (Audio::SetBackend).
//
// A voice is one playing of a clip, named by a non-zero id that the back end never reuses. Calls
// with an id the back end does not know (stopped, or from another back end) do nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class AudioClip;

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // The audio clock in seconds; it runs in real (unscaled) time.
    virtual double Now() const = 0;

    // Plays the clip from `position` seconds, starting at `startTime` on the audio clock (now or
    // later). Returns the new voice.
    virtual uint64_t Start(const std::shared_ptr<const AudioClip>& clip, double startTime,
                           float position, bool loop, float volume) = 0;
    virtual void Stop(uint64_t voice) = 0;
    virtual void SetPaused(uint64_t voice, bool paused) = 0;
    virtual void SetVolume(uint64_t voice, float volume) = 0;
    virtual void SetLoop(uint64_t voice, bool loop) = 0;
    virtual void Seek(uint64_t voice, float position) = 0;

    // Scheduled or sounding, not paused, not past its end.
    virtual bool IsPlaying(uint64_t voice) const = 0;
    // The play position in seconds.
    virtual float Position(uint64_t voice) const = 0;

    // The listener's volume, over every voice.
    virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace platform
