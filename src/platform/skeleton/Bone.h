// A bone of a live skeleton: its local pose (which animations change) and, after
// Skeleton::UpdateWorldTransform, its placement in the skeleton's space as a 2x2 matrix
// [a b; c d] and an origin.
#pragma once

#include "platform/base/Vector2.h"
#include "platform/skeleton/BoneData.h"

namespace platform {

class Bone {
public:
    explicit Bone(const BoneData& data) : _data(&data) { SetToSetupPose(); }

    const BoneData& Data() const { return *_data; }

    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float worldX = 0.0f;
    float worldY = 0.0f;

    void SetToSetupPose();
    // A point of the bone's space in the skeleton's space.
    Vector2 LocalToWorld(Vector2 local) const {
        return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
    }

private:
    const BoneData* _data;
};

}  // namespace platform
