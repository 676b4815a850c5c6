/*
 * Plays one clip through at most one voice of the current back end, where voice 0 means none.
 * Settings are stored in the source and also sent to the voice if there is one, so they apply both
 * now and at the next start. Every start goes through PlayScheduled, which stops the previous
 * voice first.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/scene/FieldVisitor.h"

namespace platform {

// Ends the voice with its source; a looping sound would otherwise have no owner left to stop it.
AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves its playback undisturbed.
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_voice != 0) Audio::Backend().SetLoop(_voice, loop);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_voice != 0) Audio::Backend().SetVolume(_voice, _volume);
}

void AudioSource::Play() {
    PlayScheduled(Audio::Now());
}

void AudioSource::PlayScheduled(double audioTime) {
    Stop();
    if (!_clip) return;
    _voice = Audio::Backend().Start(_clip, audioTime, _startPosition, _loop, _volume);
    // The start position serves one start: after SetTime(3) the next Play begins at 3 seconds, the
    // one after it at 0. Without a clip this line is not reached, so the position waits.
    _startPosition = 0.0f;
}

// Can be called repeatedly. Clearing the paused flag matters, since a new voice starts unpaused
// and Pause would otherwise ignore it.
void AudioSource::Stop() {
    if (_voice != 0) Audio::Backend().Stop(_voice);
    _voice = 0;
    _paused = false;
}

void AudioSource::Pause() {
    if (_voice == 0 || _paused) return;
    Audio::Backend().SetPaused(_voice, true);
    _paused = true;
}

void AudioSource::UnPause() {
    if (_voice == 0 || !_paused) return;
    Audio::Backend().SetPaused(_voice, false);
    _paused = false;
}

bool AudioSource::IsPlaying() const {
    return _voice != 0 && Audio::Backend().IsPlaying(_voice);
}

float AudioSource::Time() const {
    return _voice != 0 ? Audio::Backend().Position(_voice) : _startPosition;
}

void AudioSource::SetTime(float seconds) {
    seconds = std::max(0.0f, seconds);
    // A paused voice is tested separately, so seeking it does not depend on whether the back end
    // reports it as playing. With no voice, or one that has ended, the time is kept for the next
    // start.
    if (_voice != 0 && (_paused || IsPlaying())) {
        Audio::Backend().Seek(_voice, seconds);
    } else {
        _startPosition = seconds;
    }
}

void AudioSource::VisitFields(FieldVisitor& visitor) {
    visitor.Field("loop", _loop);
    visitor.Field("volume", _volume);
    visitor.Field("spread", _spread);
    visitor.Field("dopplerLevel", _dopplerLevel);
}

}  // namespace platform
