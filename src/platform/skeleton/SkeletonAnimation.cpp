#include "platform/SkeletonAnimation.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace platform {

void SkeletonAnimation::Awake() {
    GetGameObject().GetOrAddComponent<MeshRenderer>();
    _instance.Initialize(false);
}

void SkeletonAnimation::Update() {
    _instance.Update(Time::DeltaTime());
}

}  // namespace platform
