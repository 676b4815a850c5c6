/*
 * Keeps each voice as a few numbers and works out its state on demand: nothing ticks, so position
 * and end follow from the clock, the start time and the offset. Resuming, seeking and ending a
 * loop rewrite start or offset so that Elapsed stays right. A voice that has played out stays in
 * the map until Stop erases it.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Time.h"

namespace platform {

double NullAudioBackend::Now() const {
    return Time::UnscaledTime();
}

uint64_t NullAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, double startTime,
                                 float position, bool loop, float volume) {
    Voice v;
    // Without a clip the length is 0: the voice still gets an id, but IsPlaying is false and
    // Position is 0 for it.
    v.length = clip ? clip->Length() : 0.0f;
    // A start time already past becomes now, so the beginning of the clip is not skipped.
    v.start = std::max(startTime, Now());
    v.offset = std::max(0.0f, position);
    v.loop = loop;
    v.volume = volume;
    uint64_t id = _nextVoice++;
    _voices.emplace(id, v);
    return id;
}

void NullAudioBackend::Stop(uint64_t voice) {
    _voices.erase(voice);
}

void NullAudioBackend::SetPaused(uint64_t voice, bool paused) {
    auto it = _voices.find(voice);
    if (it == _voices.end() || it->second.paused == paused) return;
    Voice& v = it->second;
    if (paused) {
        v.pausedAt = Now();
    } else {
        // The paused stretch does not count.
        v.start += Now() - std::max(v.pausedAt, v.start);
    }
    v.paused = paused;
}

void NullAudioBackend::SetVolume(uint64_t voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = volume;
}

void NullAudioBackend::SetLoop(uint64_t voice, bool loop) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    Voice& v = it->second;
    // A voice that has reached its end stays ended.
    if (!v.loop && Elapsed(v) >= v.length) return;
    if (v.loop && !loop) {
        // Carry on from where the loop is now.
        v.offset = Position(voice);
        v.start = std::max(v.start, v.paused ? v.pausedAt : Now());
    }
    v.loop = loop;
}

void NullAudioBackend::Seek(uint64_t voice, float position) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    Voice& v = it->second;
    double now = v.paused ? v.pausedAt : Now();
    // A start still ahead is kept, so seeking a scheduled voice does not start it early. Seeking a
    // voice that has ended to before its end makes it play again.
    v.start = std::max(v.start, now);
    v.offset = std::max(0.0f, position);
}

double NullAudioBackend::Elapsed(const Voice& v) const {
    double now = v.paused ? v.pausedAt : Now();
    // Before its scheduled start a voice stands at its offset, because the negative difference is
    // cut to 0.
    return v.offset + std::max(0.0, now - v.start);
}

bool NullAudioBackend::IsPlaying(uint64_t voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end() || it->second.paused || it->second.length <= 0.0f) return false;
    return it->second.loop || Elapsed(it->second) < it->second.length;
}

float NullAudioBackend::Position(uint64_t voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return 0.0f;
    const Voice& v = it->second;
    if (v.length <= 0.0f) return 0.0f;
    double at = Elapsed(v);
    return static_cast<float>(v.loop ? std::fmod(at, static_cast<double>(v.length))
                                     : std::min(at, static_cast<double>(v.length)));
}

}  // namespace platform
