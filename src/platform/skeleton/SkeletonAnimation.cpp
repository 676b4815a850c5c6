/*
 * Wakes a world figure's skeleton instance, keeping a skeleton it already has, and advances it by
 * the frame time.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace platform {

void SkeletonAnimation::Awake() {
    GetGameObject().GetOrAddComponent<MeshRenderer>();
    _instance.Initialize(false);
}

void SkeletonAnimation::Update() {
    _instance.Update(Time::DeltaTime());
}

}  // namespace platform
