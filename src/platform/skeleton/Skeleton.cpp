/*
 * Keeps the live state of one figure: its bones, its slots and the skin that decides what the
 * slots show. Attachment names are looked up in the current skin first, then in the default skin
 * of the shared data. Changes to bones or to the skeleton's own position and scale reach the world
 * matrices only through UpdateWorldTransform, so call it after posing and before reading
 * placements.
 */
#include "platform/skeleton/Skeleton.h"

#include <cmath>
#include <numbers>

#include "platform/base/Log.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

// Each Bone keeps a pointer into _data->bones, so holding _data keeps those pointers valid. No
// skin is set yet, so the slots start with attachments from the default skin, if there is one.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    _bones.reserve(_data->bones.size());
    for (const BoneData& b : _data->bones) _bones.emplace_back(b);
    _slots.reserve(_data->slots.size());
    for (const SlotData& s : _data->slots) {
        _slots.emplace_back(s);
        _drawOrder.push_back(s.index);
    }
    SetSlotsToSetupPose();
    UpdateWorldTransform();
}

// An unknown name leaves the current skin and the slots untouched.
bool Skeleton::SetSkin(std::string_view skinName) {
    auto skin = _data->FindSkin(skinName);
    if (skin == nullptr) {
        Log::Warning("skeleton '" + _data->name + "' has no skin '" + std::string(skinName) + "'");
        return false;
    }
    SetSkin(std::move(skin));
    return true;
}

// Swaps attachments without resetting the slots. Passing null only clears the skin: the slots go
// on showing what they had.
void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    if (skin == _skin) return;
    if (skin != nullptr) {
        if (_skin != nullptr) {
            for (const auto& [key, attachment] : _skin->GetEntries()) {
                if (key.first < 0 || static_cast<size_t>(key.first) >= _slots.size()) continue;
                Slot& slot = _slots[static_cast<size_t>(key.first)];
                // Only a slot that still shows the old skin's own attachment is switched, so one
                // set by other means survives. If the new skin has nothing under the same key, the
                // old attachment stays.
                if (slot.attachment != attachment) continue;
                if (auto replacement = skin->GetAttachment(key.first, key.second)) {
                    slot.attachment = std::move(replacement);
                }
            }
        } else {
            // With no earlier skin there is nothing to compare, so each slot takes the new skin's
            // version of its setup attachment, where one exists, whatever it shows now.
            for (size_t i = 0; i < _slots.size(); ++i) {
                const std::string& name = _slots[i].Data().attachmentName;
                if (name.empty()) continue;
                if (auto a = skin->GetAttachment(static_cast<int32_t>(i), name)) {
                    _slots[i].attachment = std::move(a);
                }
            }
        }
    }
    _skin = std::move(skin);
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int32_t slotIndex,
                                                          std::string_view attachmentName) const {
    if (_skin != nullptr) {
        if (auto a = _skin->GetAttachment(slotIndex, attachmentName)) return a;
    }
    if (_data->defaultSkin != nullptr) {
        return _data->defaultSkin->GetAttachment(slotIndex, attachmentName);
    }
    return nullptr;
}

int32_t Skeleton::FindSlotIndex(std::string_view slotName) const {
    return _data->FindSlotIndex(slotName);
}

int32_t Skeleton::FindBoneIndex(std::string_view boneName) const {
    return _data->FindBoneIndex(boneName);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : _bones) b.SetToSetupPose();
}

// Goes through GetAttachment, so the setup names resolve against the current skin. A slot without
// a setup name is emptied.
void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        slot.color = slot.Data().color;
        const std::string& name = slot.Data().attachmentName;
        slot.attachment = name.empty() ? nullptr : GetAttachment(static_cast<int32_t>(i), name);
    }
}

// One pass is enough only if a parent stands before its children in _bones, as a child reads its
// parent's finished matrix.
void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : _bones) {
        float radians = bone.rotation * std::numbers::pi_v<float> / 180.0f;
        float cs = std::cos(radians);
        float sn = std::sin(radians);
        // The local matrix scales first and then rotates.
        float la = cs * bone.scaleX;
        float lb = -sn * bone.scaleY;
        float lc = sn * bone.scaleX;
        float ld = cs * bone.scaleY;
        int32_t parent = bone.Data().parent;
        if (parent < 0) {
            // A root bone takes the skeleton's scale and position in place of a parent. The scale
            // applies after the bone's rotation, so scaleX multiplies the whole first row and a
            // negative one mirrors the figure.
            bone.a = la * scaleX;
            bone.b = lb * scaleX;
            bone.c = lc * scaleY;
            bone.d = ld * scaleY;
            bone.worldX = bone.x * scaleX + x;
            bone.worldY = bone.y * scaleY + y;
            continue;
        }
        const Bone& p = _bones[static_cast<size_t>(parent)];
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
        // The parent's matrix carries the local offset. Under a parent at the origin turned by 90
        // degrees (a 0, b -1, c 1, d 0), a child at (10, 0) lands at (0, 10).
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
    }
}

}  // namespace platform
