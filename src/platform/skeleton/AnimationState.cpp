/*
 * Runs a chain of entries per track and reports what they pass. Update moves every track first,
 * collecting notices on the way, and only then calls the listeners; Apply is a separate step that
 * writes the current poses. A track holds the playing entry, and queued ones hang behind it
 * through _next. Entries taken off by SetAnimation or a clear are flagged as dropped, which
 * silences their undelivered notices.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {
namespace {

// A huge step (a long stall) raises at most this many loops' events and completions.
constexpr float kMaxLoopsPerUpdate = 64.0f;

template <typename H>
bool RemoveFrom(std::vector<H>& list, const H& handler) {
    // Removes the first equal handler only, so one added twice needs two removals.
    auto it = std::find(list.begin(), list.end(), handler);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

float TrackEntry::AnimationTime() const {
    float duration = _animation->duration;
    // A negative track time is a start delay still running, and shows the first pose.
    if (_trackTime <= 0.0f || duration <= 0.0f) return 0.0f;
    if (!_loop) return std::min(_trackTime, duration);
    // With duration 2, a track time of 5 gives 1; exactly 4 gives 0, the start of the next loop.
    return std::fmod(_trackTime, duration);
}

const Animation* AnimationState::Find(std::string_view animationName) const {
    const Animation* a = _data->FindAnimation(animationName);
    if (a == nullptr) {
        Log::Warning("skeleton '" + _data->name + "' has no animation '" +
                     std::string(animationName) + "'");
    }
    return a;
}

TrackEntry* AnimationState::SetAnimation(int32_t trackIndex, std::string_view animationName,
                                         bool loop) {
    if (trackIndex < 0) return nullptr;
    const Animation* animation = Find(animationName);
    if (animation == nullptr) return nullptr;
    if (_tracks.size() <= static_cast<size_t>(trackIndex)) {
        _tracks.resize(static_cast<size_t>(trackIndex) + 1);
    }
    auto entry = std::make_shared<TrackEntry>(*animation, trackIndex, loop);
    // The name is already resolved here, so an unknown one leaves the track as it was. The whole
    // old chain must be flagged before the track lets go of it.
    Drop(_tracks[static_cast<size_t>(trackIndex)]);
    _tracks[static_cast<size_t>(trackIndex)] = entry;
    return entry.get();
}

void AnimationState::Drop(const std::shared_ptr<TrackEntry>& entry) {
    // Queued entries are flagged along with the playing one. Drain reads the flag.
    for (TrackEntry* e = entry.get(); e != nullptr; e = e->_next.get()) e->_dropped = true;
}

TrackEntry* AnimationState::AddAnimation(int32_t trackIndex, std::string_view animationName,
                                         bool loop, float delay) {
    if (trackIndex < 0) return nullptr;
    const Animation* animation = Find(animationName);
    if (animation == nullptr) return nullptr;
    delay = std::max(delay, 0.0f);
    if (_tracks.size() <= static_cast<size_t>(trackIndex)) {
        _tracks.resize(static_cast<size_t>(trackIndex) + 1);
    }
    auto entry = std::make_shared<TrackEntry>(*animation, trackIndex, loop);
    std::shared_ptr<TrackEntry>& current = _tracks[static_cast<size_t>(trackIndex)];
    if (current == nullptr) {
        // Nothing is ahead to wait for, so the delay is counted on the entry's own clock: 0.5
        // starts it at -0.5, and it plays from 0.
        entry->_trackTime = -delay;
        current = entry;
        return entry.get();
    }
    TrackEntry* last = current.get();
    while (last->_next != nullptr) last = last->_next.get();
    float duration = last->_animation->duration;
    float end = duration;
    if (last->_loop && duration > 0.0f && last->_trackTime > 0.0f) {
        // With duration 2 and track time 5, floor(2.5) + 1 = 3 loops, so the end is 6. A looping
        // entry that has not started yet counts as one loop.
        end = duration * (std::floor(last->_trackTime / duration) + 1.0f);
    }
    // Measured on the clock of the entry ahead, not on the new entry's own. It may already be past
    // if that entry finished long ago; Advance then switches on its next step.
    entry->_startAt = end + delay;
    last->_next = entry;
    return entry.get();
}

TrackEntry* AnimationState::GetCurrent(int32_t trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<size_t>(trackIndex)].get();
}

void AnimationState::ClearTrack(int32_t trackIndex) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= _tracks.size()) return;
    Drop(_tracks[static_cast<size_t>(trackIndex)]);
    // The slot stays, empty, so the other tracks keep their indexes.
    _tracks[static_cast<size_t>(trackIndex)] = nullptr;
}

void AnimationState::ClearTracks() {
    for (const auto& entry : _tracks) Drop(entry);
    _tracks.clear();
}

void AnimationState::Update(float delta) {
    float step = delta * _timeScale;
    // Time never runs backwards, since Collect expects spans that go forward. A zero step still
    // raises the time 0 events of an entry that has just been set.
    if (step < 0.0f) step = 0.0f;
    for (size_t i = 0; i < _tracks.size(); ++i) Advance(i, step);
    Drain();
}

void AnimationState::Advance(size_t trackIndex, float delta) {
    // Held by shared pointer because the track's own reference is replaced inside the loop, which
    // can pass through several short queued entries in one step.
    std::shared_ptr<TrackEntry> entry = _tracks[trackIndex];
    float remaining = delta;
    while (entry != nullptr) {
        float last = entry->_trackTime;
        float end = last + remaining;
        std::shared_ptr<TrackEntry> next = entry->_next;
        if (next == nullptr || end < next->_startAt) {
            entry->_trackTime = end;
            Collect(entry, last, end);
            return;
        }
        // The queued entry takes over inside this step; the rest of the step is its own.
        float cut = std::max(next->_startAt, last);
        // With the entry at 1.8, a step of 0.5 and a start at 2, it stops at 2 and the next one
        // receives 0.3. The max keeps an overdue start from turning the clock back.
        entry->_trackTime = cut;
        Collect(entry, last, cut);
        // The finished entry may live on in its notices, and must not keep its successor linked.
        entry->_next = nullptr;
        _tracks[trackIndex] = next;
        remaining = end - cut;
        entry = next;
    }
}

void AnimationState::Collect(const std::shared_ptr<TrackEntry>& entry, float last, float now) {
    if (now < 0.0f) return;
    const Animation& animation = *entry->_animation;
    float duration = animation.duration;
    // True for the first span only; without it an event at time 0 would be missed, as spans
    // exclude their start.
    bool includeStart = !entry->_begun;
    entry->_begun = true;
    float from = std::max(last, 0.0f);
    _eventScratch.clear();
    auto push = [&](bool complete) {
        for (int32_t e : _eventScratch) _notices.push_back({entry, e});
        _eventScratch.clear();
        // Each notice shares ownership of the entry, so it survives until delivery even if its
        // track moves on.
        if (complete) _notices.push_back({entry, -1});
    };
    // A looping animation of no length is handled here too, since the loop below would divide by
    // zero and never advance. It completes once.
    if (!entry->_loop || duration <= 0.0f) {
        // Already played through and reported: an entry holding its end raises nothing more.
        if (from > duration || (from == duration && !includeStart)) return;
        float to = std::min(now, duration);
        animation.CollectEvents(from, to, includeStart, _eventScratch);
        push(now >= duration && (from < duration || includeStart));
        return;
    }
    if ((now - from) / duration > kMaxLoopsPerUpdate) {
        // With duration 1 and a span from 0 to 100, from becomes 36 and the last 64 loops are
        // reported.
        from = now - duration * kMaxLoopsPerUpdate;
        includeStart = false;
    }
    float cycle = std::floor(from / duration);
    // A time on a loop boundary belongs to the loop it ends, unless the entry starts there.
    if (cycle > 0.0f && from == cycle * duration && !includeStart) cycle -= 1.0f;
    while (true) {
        float base = cycle * duration;
        float lo = from - base;
        float hi = std::min(now - base, duration);
        animation.CollectEvents(lo, hi, includeStart, _eventScratch);
        // The second test stops a completion from being told twice when the previous update ended
        // exactly on this boundary.
        bool completed = now >= base + duration && from < base + duration;
        push(completed);
        // Each later loop raises its events at time 0 again as it begins.
        includeStart = true;
        from = base + duration;
        cycle += 1.0f;
        // Ending exactly on a boundary leaves the next loop's time 0 events to the following
        // update. With duration 2, a span from 1.5 to 4.5 completes at 2 and 4, then collects from
        // 0 to 0.5 of the third loop.
        if (from >= now) break;
    }
}

void AnimationState::Drain() {
    if (_notices.empty()) return;
    std::vector<Notice> notices;
    // Swapped out so that a listener calling Update fills a fresh list instead of the one being
    // walked.
    notices.swap(_notices);
    for (const Notice& n : notices) {
        // Tested at delivery, so an earlier listener in this same pass can silence later notices.
        if (n.entry->_dropped) continue;
        if (n.eventIndex >= 0) {
            const EventData& event = _data->events[static_cast<size_t>(n.eventIndex)];
            // A copy, because a listener may add or remove listeners; such changes count from the
            // next notice.
            std::vector<EventHandler> listeners = _eventListeners;
            for (const EventHandler& h : listeners) h(*n.entry, event);
        } else {
            std::vector<TrackHandler> listeners = _completeListeners;
            for (const TrackHandler& h : listeners) h(*n.entry);
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    for (size_t i = 0; i < _tracks.size(); ++i) {
        TrackEntry* entry = _tracks[i].get();
        // This happens even while track 0's entry is waiting out its delay, but not when the track
        // is empty.
        if (i == 0 && entry != nullptr) skeleton.SetBonesToSetupPose();
        if (entry == nullptr || entry->_trackTime < 0.0f) continue;
        // Once per entry: timelines leave slots they have no keys for untouched, so a previous
        // animation's leftovers must go, while a reset on every call would wipe what lower tracks
        // just set.
        if (!entry->_applied) {
            skeleton.SetSlotsToSetupPose();
            entry->_applied = true;
        }
        entry->_animation->Apply(skeleton, entry->AnimationTime());
    }
}

bool AnimationState::RemoveEventListener(const EventHandler& handler) {
    return RemoveFrom(_eventListeners, handler);
}

bool AnimationState::RemoveCompleteListener(const TrackHandler& handler) {
    return RemoveFrom(_completeListeners, handler);
}

}  // namespace platform
