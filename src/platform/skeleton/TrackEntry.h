// One animation played on a track of an animation state (AnimationState.h): which animation,
// whether it loops, and how far it has played. Entries are made only by the state; a pointer to
// one stays valid until the state drops it (it is replaced, cleared or the state is destroyed).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/skeleton/Animation.h"

namespace platform {

class TrackEntry {
public:
    TrackEntry(const Animation& animation, int32_t trackIndex, bool loop)
        : _animation(&animation), _trackIndex(trackIndex), _loop(loop) {}

    const Animation& GetAnimation() const { return *_animation; }
    const std::string& AnimationName() const { return _animation->name; }
    int32_t TrackIndex() const { return _trackIndex; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Seconds since it began; negative while a first entry waits out its delay.
    float TrackTime() const { return _trackTime; }
    // Where in the animation it is: the track time wrapped by the duration when looping, held
    // at the end otherwise.
    float AnimationTime() const;
    // It has played its animation through at least once.
    bool IsComplete() const { return _trackTime >= _animation->duration; }
    // The entry queued to follow it, or null.
    const TrackEntry* Next() const { return _next.get(); }

private:
    friend class AnimationState;

    const Animation* _animation;
    int32_t _trackIndex;
    bool _loop;
    float _trackTime = 0.0f;
    // For a queued entry: the track time of the entry before it at which it begins.
    float _startAt = 0.0f;
    bool _begun = false;    // its events at time 0 were raised
    bool _applied = false;  // it has posed the skeleton once
    bool _dropped = false;  // replaced or cleared: what it raised is no longer told
    std::shared_ptr<TrackEntry> _next;
};

}  // namespace platform
