// The silent back end of headless runs and tests: a voice plays for its clip's length in
// unscaled time (the frame driver's clock, so tests step it by hand), looping voices until
// stopped. Nothing is heard.
#pragma once

#include <map>

#include "platform/audio/IAudioBackend.h"

namespace platform {

class NullAudioBackend : public IAudioBackend {
public:
    double Now() const override;
    uint64_t Start(const std::shared_ptr<const AudioClip>& clip, double startTime, float position,
                   bool loop, float volume) override;
    void Stop(uint64_t voice) override;
    void SetPaused(uint64_t voice, bool paused) override;
    void SetVolume(uint64_t voice, float volume) override;
    void SetLoop(uint64_t voice, bool loop) override;
    void Seek(uint64_t voice, float position) override;
    bool IsPlaying(uint64_t voice) const override;
    float Position(uint64_t voice) const override;
    void SetMasterVolume(float volume) override { _masterVolume = volume; }

    float MasterVolume() const { return _masterVolume; }
    size_t VoiceCount() const { return _voices.size(); }

private:
    struct Voice {
        float length = 0.0f;
        double start = 0.0;  // audio time at which `offset` plays
        float offset = 0.0f;
        bool loop = false;
        bool paused = false;
        double pausedAt = 0.0;
        float volume = 1.0f;
    };
    // The position the voice has reached, unwrapped (it may exceed the length).
    double Elapsed(const Voice& v) const;

    std::map<uint64_t, Voice> _voices;
    uint64_t _nextVoice = 1;
    float _masterVolume = 1.0f;
};

}  // namespace platform
