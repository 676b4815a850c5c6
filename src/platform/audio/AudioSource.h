// A scene component that plays one audio clip at a time through the sound device (Audio.h).
//
// - Play starts the clip now from the position set by SetTime (then 0 again); PlayScheduled
//   starts it at a time of the audio clock, and counts as playing from the call. Playing again
//   restarts. Without a clip nothing plays.
// - IsPlaying is false once a clip that does not loop has reached its end, after Stop, and while
//   paused. Changing the clip stops the source.
// - Volume is in [0, 1]; the listener's volume applies on top. Spread and Doppler level only
//   matter to positional sounds in a front end that places them.
// The voice ends with the component. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace platform {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Spread() const { return _spread; }
    void SetSpread(float degrees) { _spread = degrees; }
    float DopplerLevel() const { return _dopplerLevel; }
    void SetDopplerLevel(float level) { _dopplerLevel = level; }

    void Play();
    void PlayScheduled(double audioTime);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const { return _paused; }

    // The play position in seconds; set on a source that does not play, it is where the next
    // play starts.
    float Time() const;
    void SetTime(float seconds);

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    float _spread = 0.0f;
    float _dopplerLevel = 1.0f;
    uint64_t _voice = 0;
    bool _paused = false;
    float _startPosition = 0.0f;
};

}  // namespace platform
