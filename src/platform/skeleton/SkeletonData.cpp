/*
 * Finds parts of a skeleton by exact name with a linear scan, the first match winning. Bones,
 * slots, events and animations share one helper that gives an index; skins sit behind pointers and
 * are scanned separately.
 */
#include "platform/skeleton/SkeletonData.h"

namespace platform {
namespace {

template <typename T>
int32_t IndexByName(const std::vector<T>& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace

int32_t SkeletonData::FindBoneIndex(std::string_view boneName) const {
    return IndexByName(bones, boneName);
}

int32_t SkeletonData::FindSlotIndex(std::string_view slotName) const {
    return IndexByName(slots, slotName);
}

int32_t SkeletonData::FindEventIndex(std::string_view eventName) const {
    return IndexByName(events, eventName);
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view skinName) const {
    for (const auto& skin : skins) {
        if (skin->Name() == skinName) return skin;
    }
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    int32_t i = IndexByName(animations, animationName);
    // The pointer leads into the animations vector, so it lasts only while that vector is neither
    // changed nor destroyed.
    return i < 0 ? nullptr : &animations[static_cast<size_t>(i)];
}

}  // namespace platform
