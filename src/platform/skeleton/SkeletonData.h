// What a skeleton file holds: bones (parents before children), slots in setup draw order, skins
// (the one named "default" is the default skin), event names and animations. Made by
// SkeletonJson and shared, unchanged, by every figure that uses it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/Animation.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/EventData.h"
#include "platform/skeleton/Skin.h"
#include "platform/skeleton/SlotData.h"

namespace platform {

struct SkeletonData {
    static constexpr const char* kDefaultSkinName = "default";

    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::shared_ptr<const Skin>> skins;
    std::shared_ptr<const Skin> defaultSkin;  // null when the file has none
    std::vector<EventData> events;
    std::vector<Animation> animations;

    // -1 or null when there is none of that name.
    int32_t FindBoneIndex(std::string_view boneName) const;
    int32_t FindSlotIndex(std::string_view slotName) const;
    int32_t FindEventIndex(std::string_view eventName) const;
    std::shared_ptr<const Skin> FindSkin(std::string_view skinName) const;
    const Animation* FindAnimation(std::string_view animationName) const;
};

}  // namespace platform
