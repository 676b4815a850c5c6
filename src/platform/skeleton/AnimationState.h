// Plays animations of one skeleton data on numbered tracks; Update advances them by game time,
// Apply poses a skeleton. Later tracks pose over earlier ones.
//
// - SetAnimation replaces what a track plays (and what was queued behind it) at once, from the
//   animation's start. AddAnimation queues an animation behind the track's last entry: it begins
//   delay seconds after that entry has played through (for a looping entry that is playing, the
//   end of its current loop); on an empty track it begins after delay seconds. An unknown
//   animation name is logged and changes nothing (null is returned).
// - An entry that does not loop holds its last pose when it ends; it stays on its track.
// - Update raises, in order, the events each entry passes (those at time 0 as it begins, and
//   for a looping entry as each loop begins) and a completion each time an entry plays through
//   its duration (every loop, or once). They reach the listeners after the state has
//   advanced, so a listener may set, queue or clear animations, or drop the state's owner's
//   reference to the state; once a listener has replaced or cleared an entry, what that entry
//   raised in the same update is not told any more.
// - Apply: when an entry poses the skeleton for the first time, the skeleton's slots go back to
//   their setup pose first; track 0 puts the bones back to their setup pose on every Apply.
// - TimeScale multiplies every delta given to Update; 0 stops the clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/skeleton/EventData.h"
#include "platform/skeleton/TrackEntry.h"

namespace platform {

class Skeleton;
struct SkeletonData;

class AnimationState {
public:
    using EventHandler = Delegate<const TrackEntry&, const EventData&>;
    using TrackHandler = Delegate<const TrackEntry&>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

    const std::shared_ptr<const SkeletonData>& Data() const { return _data; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    TrackEntry* SetAnimation(int32_t trackIndex, std::string_view animationName, bool loop);
    TrackEntry* AddAnimation(int32_t trackIndex, std::string_view animationName, bool loop,
                             float delay);
    TrackEntry* GetCurrent(int32_t trackIndex) const;
    void ClearTrack(int32_t trackIndex);
    void ClearTracks();

    void Update(float delta);
    void Apply(Skeleton& skeleton);

    void AddEventListener(const EventHandler& handler) { _eventListeners.push_back(handler); }
    bool RemoveEventListener(const EventHandler& handler);
    void AddCompleteListener(const TrackHandler& handler) { _completeListeners.push_back(handler); }
    bool RemoveCompleteListener(const TrackHandler& handler);

private:
    struct Notice {
        std::shared_ptr<TrackEntry> entry;
        int32_t eventIndex = -1;  // -1: a completion
    };

    static void Drop(const std::shared_ptr<TrackEntry>& entry);
    const Animation* Find(std::string_view animationName) const;
    void Advance(size_t trackIndex, float delta);
    void Collect(const std::shared_ptr<TrackEntry>& entry, float last, float now);
    void Drain();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::shared_ptr<TrackEntry>> _tracks;
    float _timeScale = 1.0f;
    std::vector<EventHandler> _eventListeners;
    std::vector<TrackHandler> _completeListeners;
    std::vector<Notice> _notices;
    std::vector<int32_t> _eventScratch;
};

}  // namespace platform
