// The sound device of the desktop front end, over SDL_mixer.
//
// The voices' bookkeeping (ids, playing, position, pauses, loops) is the silent back end's, on
// the frame driver's unscaled clock, so a sound lasts exactly as long in a window as headless;
// each voice also sounds on a mixer channel for as long as it plays. A voice that finds no free
// channel, or whose clip has no file SDL can read, keeps its timing and is silent.
//
// A voice scheduled for later than now is heard at once (the game always plays now); its
// timing still follows the schedule.
//
// Open() installs it as the engine's sound device; when no audio device exists it logs one
// warning and the silent back end stays. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/IAudioBackend.h"
#include "platform/audio/NullAudioBackend.h"

struct Mix_Chunk;

namespace platform::sdl {

class MixerAudioBackend : public IAudioBackend {
public:
    // The device for the life of the returned guard (null when there is no device): it opens
    // the mixer, installs the back end and, when destroyed, puts the silent one back.
    class Device {
    public:
        ~Device();
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;

    private:
        friend class MixerAudioBackend;
        Device() = default;
    };
    static std::unique_ptr<Device> Open();

    ~MixerAudioBackend() override;

    double Now() const override { return _timing.Now(); }
    uint64_t Start(const std::shared_ptr<const AudioClip>& clip, double startTime, float position,
                   bool loop, float volume) override;
    void Stop(uint64_t voice) override;
    void SetPaused(uint64_t voice, bool paused) override;
    void SetVolume(uint64_t voice, float volume) override;
    void SetLoop(uint64_t voice, bool loop) override;
    void Seek(uint64_t voice, float position) override;
    bool IsPlaying(uint64_t voice) const override { return _timing.IsPlaying(voice); }
    float Position(uint64_t voice) const override { return _timing.Position(voice); }
    void SetMasterVolume(float volume) override;

    // The voice sounds on a mixer channel now.
    bool IsAudible(uint64_t voice) const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;           // the clip's samples, shared through the cache
        std::unique_ptr<Mix_Chunk> view;      // the part from the start position on
        int channel = -1;
        bool loop = false;
        float volume = 1.0f;
    };

    MixerAudioBackend() = default;
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    // Starts the voice's sound on a free channel from `position` seconds.
    void Sound(uint64_t id, Voice& v, float position);
    void Silence(Voice& v);
    bool OwnsChannel(uint64_t id, const Voice& v) const;
    int MixerVolume(float volume) const;

    NullAudioBackend _timing;
    std::map<uint64_t, Voice> _voices;
    std::map<std::string, Mix_Chunk*> _chunks;  // by file; nullptr: SDL cannot read it
    std::vector<uint64_t> _channelOwner;
    float _master = 1.0f;
    int _bytesPerFrame = 4;
    int _frequency = 44100;
};

}  // namespace platform::sdl
