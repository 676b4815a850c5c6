// A live skeleton made from skeleton data: bones with their current pose, slots with what they
// show, the skin and a colour over the whole figure.
//
// - SetSkin(skin): when the skeleton had a skin, every slot that shows an attachment of the old
//   skin switches to the new skin's attachment under the same name, when it has one; without an
//   old skin, every slot whose setup attachment the new skin holds shows it. Other slots keep
//   what they show. Setting the skin it already has does nothing.
// - SetSkin(name) finds the skin in the data; an unknown name is logged and changes nothing.
// - GetAttachment looks in the skin first, then in the data's default skin.
// - Nothing is posed in world space until UpdateWorldTransform.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skin.h"
#include "platform/skeleton/Slot.h"

namespace platform {

struct SkeletonData;

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const std::shared_ptr<const SkeletonData>& Data() const { return _data; }
    std::vector<Bone>& Bones() { return _bones; }
    const std::vector<Bone>& Bones() const { return _bones; }
    std::vector<Slot>& Slots() { return _slots; }
    const std::vector<Slot>& Slots() const { return _slots; }
    // Slot indices, back to front.
    const std::vector<int32_t>& DrawOrder() const { return _drawOrder; }

    const std::shared_ptr<const Skin>& GetSkin() const { return _skin; }
    bool SetSkin(std::string_view skinName);
    void SetSkin(std::shared_ptr<const Skin> skin);
    std::shared_ptr<const Attachment> GetAttachment(int32_t slotIndex,
                                                    std::string_view attachmentName) const;

    // -1 when there is none.
    int32_t FindSlotIndex(std::string_view slotName) const;
    int32_t FindBoneIndex(std::string_view boneName) const;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Each slot takes its setup colour and its setup attachment from the skin.
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    Color color = Color::White();
    // The root's placement in the figure's own space.
    float x = 0.0f;
    float y = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<int32_t> _drawOrder;
    std::shared_ptr<const Skin> _skin;
};

}  // namespace platform
