/*
 * Restores a bone's local pose from its setup data; the world matrix keeps its former values until
 * the next Skeleton::UpdateWorldTransform.
 */
#include "platform/skeleton/Bone.h"

namespace platform {

void Bone::SetToSetupPose() {
    x = _data->x;
    y = _data->y;
    rotation = _data->rotation;
    scaleX = _data->scaleX;
    scaleY = _data->scaleY;
}

}  // namespace platform
