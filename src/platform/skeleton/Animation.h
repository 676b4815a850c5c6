// One animation of a skeleton: timelines of keys over its duration (seconds), read from the
// skeleton file and never changed after.
//
// Keys of a timeline are in time order. Between two keys a value moves linearly, or holds the
// earlier key's value when that key is stepped; after the last key it holds the last value.
// Before its first key a timeline leaves the skeleton as it finds it.
// - Bone timelines: rotate adds degrees to the bone's setup rotation, translate adds to its
//   setup position, scale multiplies its setup scale.
// - Slot timelines: colour sets the slot's colour; attachment shows the named attachment of the
//   skeleton's skin (an empty name shows none); attachment keys always step.
// - Event keys raise a named event when the play passes their time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Color.h"

namespace platform {

class Skeleton;

class Animation {
public:
    enum class Curve { Linear, Stepped };
    enum class BoneProperty { Rotate, Translate, Scale };

    struct BoneKey {
        float time = 0.0f;
        float x = 0.0f;  // the angle, for rotate
        float y = 0.0f;
        Curve curve = Curve::Linear;
    };
    struct BoneTimeline {
        int32_t boneIndex = 0;
        BoneProperty property = BoneProperty::Rotate;
        std::vector<BoneKey> keys;
    };
    struct ColorKey {
        float time = 0.0f;
        Color color;
        Curve curve = Curve::Linear;
    };
    struct ColorTimeline {
        int32_t slotIndex = 0;
        std::vector<ColorKey> keys;
    };
    struct AttachmentKey {
        float time = 0.0f;
        std::string name;
    };
    struct AttachmentTimeline {
        int32_t slotIndex = 0;
        std::vector<AttachmentKey> keys;
    };
    struct EventKey {
        float time = 0.0f;
        int32_t eventIndex = 0;  // into SkeletonData::events
    };

    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<ColorTimeline> colors;
    std::vector<AttachmentTimeline> attachments;
    std::vector<EventKey> events;

    // Poses the skeleton's bones and slots at a time inside the animation.
    void Apply(Skeleton& skeleton, float time) const;
    // Appends the events whose time t satisfies from < t <= to, in time order; with
    // includeStart also those at exactly from.
    void CollectEvents(float from, float to, bool includeStart, std::vector<int32_t>& out) const;
};

}  // namespace platform
