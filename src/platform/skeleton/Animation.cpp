/*
 * Turns an animation's timelines into values on a live skeleton, and picks out the events inside a
 * span of time. Apply takes bones, then slot colours, then attachments: each timeline finds the
 * key in force, blends toward the next key where the curve allows it, and overwrites the bone or
 * slot. Nothing is remembered between calls, so a time can be applied in any order or repeatedly.
 * Both methods need keys sorted by time.
 */
#include "platform/skeleton/Animation.h"

#include <algorithm>

#include "platform/skeleton/Skeleton.h"

namespace platform {
namespace {

// The last key at or before time; -1 before the first.
template <typename Key>
int Find(const std::vector<Key>& keys, float time) {
    // With keys at 0, 1, 1 and 2 and a time of 1, this lands on index 3 and the result is 2, so of
    // two keys at one time the later wins.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// How far time is from key i toward key i + 1: 0 at i, 1 at the next; 0 after the last key and
// for a stepped key.
template <typename Key>
float Mix(const std::vector<Key>& keys, int i, float time) {
    if (static_cast<size_t>(i) + 1 >= keys.size()) return 0.0f;
    const Key& k = keys[static_cast<size_t>(i)];
    if (k.curve == Animation::Curve::Stepped) return 0.0f;
    float span = keys[static_cast<size_t>(i) + 1].time - k.time;
    // Keys at 1 and 3 with time 1.5 give 0.5 / 2 = 0.25. Keys sharing a time would divide by zero,
    // hence the span test.
    return span <= 0.0f ? 0.0f : std::clamp((time - k.time) / span, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time) const {
    std::vector<Bone>& boneList = skeleton.Bones();
    for (const BoneTimeline& tl : bones) {
        if (tl.boneIndex < 0 || static_cast<size_t>(tl.boneIndex) >= boneList.size()) continue;
        int i = Find(tl.keys, time);
        if (i < 0) continue;
        float t = Mix(tl.keys, i, time);
        const BoneKey& k = tl.keys[static_cast<size_t>(i)];
        // Mix is above 0 only when a next key exists, which keeps i + 1 in range.
        const BoneKey& n = t > 0.0f ? tl.keys[static_cast<size_t>(i) + 1] : k;
        float vx = Lerp(k.x, n.x, t);
        float vy = Lerp(k.y, n.y, t);
        Bone& bone = boneList[static_cast<size_t>(tl.boneIndex)];
        const BoneData& setup = bone.Data();
        switch (tl.property) {
            case BoneProperty::Rotate:
                // Starting from the setup value keeps repeated calls from adding up: setup 30 with
                // a key of 10 gives 40 every time.
                bone.rotation = setup.rotation + vx;
                break;
            case BoneProperty::Translate:
                bone.x = setup.x + vx;
                bone.y = setup.y + vy;
                break;
            case BoneProperty::Scale:
                bone.scaleX = setup.scaleX * vx;
                bone.scaleY = setup.scaleY * vy;
                break;
        }
    }
    std::vector<Slot>& slotList = skeleton.Slots();
    for (const ColorTimeline& tl : colors) {
        if (tl.slotIndex < 0 || static_cast<size_t>(tl.slotIndex) >= slotList.size()) continue;
        int i = Find(tl.keys, time);
        if (i < 0) continue;
        float t = Mix(tl.keys, i, time);
        const Color& a = tl.keys[static_cast<size_t>(i)].color;
        const Color& b = t > 0.0f ? tl.keys[static_cast<size_t>(i) + 1].color : a;
        slotList[static_cast<size_t>(tl.slotIndex)].color =
            Color(Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t));
    }
    for (const AttachmentTimeline& tl : attachments) {
        if (tl.slotIndex < 0 || static_cast<size_t>(tl.slotIndex) >= slotList.size()) continue;
        int i = Find(tl.keys, time);
        if (i < 0) continue;
        const std::string& keyName = tl.keys[static_cast<size_t>(i)].name;
        slotList[static_cast<size_t>(tl.slotIndex)].attachment =
            keyName.empty() ? nullptr : skeleton.GetAttachment(tl.slotIndex, keyName);
    }
}

void Animation::CollectEvents(float from, float to, bool includeStart,
                              std::vector<int32_t>& out) const {
    for (const EventKey& e : events) {
        // The sorted order makes it right to stop here.
        if (e.time > to) break;
        // The open start lets consecutive spans meet without repeats: an event at 0.5 falls in (0,
        // 0.5] and not in (0.5, 1].
        if (e.time > from || (includeStart && e.time == from)) out.push_back(e.eventIndex);
    }
}

}  // namespace platform
