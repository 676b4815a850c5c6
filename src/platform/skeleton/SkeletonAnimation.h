// A skeleton figure in the world (outside the UI): the node's transform places it (one skeleton
// unit per world unit) and the node's MeshRenderer, which it adds when it wakes without one,
// orders it among the other world figures.
//
// It is live and animates like the UI figure (SkeletonGraphic.h), without freeze. Drawing: the
// front end draws the world figures through SkeletonDrawList::BuildWorld.
#pragma once

#include <memory>

#include "platform/scene/Behaviour.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/skeleton/SkeletonInstance.h"

namespace platform {

class SkeletonAnimation : public Behaviour {
public:
    SkeletonInstance& Instance() { return _instance; }
    const SkeletonInstance& Instance() const { return _instance; }
    const std::shared_ptr<const SkeletonDataAsset>& GetSkeletonDataAsset() const {
        return _instance.DataAsset();
    }
    void SetSkeletonDataAsset(std::shared_ptr<const SkeletonDataAsset> asset) {
        _instance.SetDataAsset(std::move(asset));
    }
    // The skin Initialize starts the skeleton in.
    const std::string& InitialSkinName() const { return _instance.initialSkinName; }
    void SetInitialSkinName(std::string name) { _instance.initialSkinName = std::move(name); }
    void Initialize(bool overwrite) { _instance.Initialize(overwrite); }
    bool IsValid() const { return _instance.IsValid(); }
    Skeleton* GetSkeleton() const { return _instance.GetSkeleton(); }
    AnimationState* GetAnimationState() const { return _instance.GetState(); }

    void VisitFields(FieldVisitor& visitor) override { _instance.VisitFields(visitor); }

protected:
    void Awake() override;
    void Update() override;

private:
    SkeletonInstance _instance;
};

}  // namespace platform
