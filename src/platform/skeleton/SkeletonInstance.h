// The live part of a skeleton figure, shared by the UI figure (SkeletonGraphic) and the world
// figure (SkeletonAnimation): the data asset, the skeleton and animation state made from it, and
// the settings a template gives (starting skin and animation).
//
// - SetDataAsset only records the asset; Initialize builds from it. Initialize(false) does
//   nothing once a skeleton exists; Initialize(true) always drops the old skeleton and state and
//   builds new ones (none without an asset): the starting skin (when named and not "default"),
//   the setup pose, then the starting animation (when named) on track 0, posed at once.
// - Update advances the state by delta x timeScale; the skeleton is posed at the state's time
//   when it is next reached through GetSkeleton or GetState (drawing, a skin change, a
//   listener), so frames nobody draws (headless runs, frames a window skips) pose nothing, and
//   every reader sees the pose an immediate one would have given. The state's listeners run
//   inside Update; when one of them re-initialises the figure, the new skeleton keeps the pose
//   Initialize gave it for that frame.
#pragma once

#include <memory>
#include <string>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonDataAsset.h"

namespace platform {

class FieldVisitor;

class SkeletonInstance {
public:
    const std::shared_ptr<const SkeletonDataAsset>& DataAsset() const { return _asset; }
    void SetDataAsset(std::shared_ptr<const SkeletonDataAsset> asset);
    // The data asset by resource path; an empty path clears it.
    void SetDataAssetPath(const std::string& path);
    const std::string& DataAssetPath() const { return _assetPath; }

    void Initialize(bool overwrite);
    // A skeleton has been built.
    bool IsValid() const { return _skeleton != nullptr; }
    Skeleton* GetSkeleton() const {
        PoseIfDue();
        return _skeleton.get();
    }
    AnimationState* GetState() const {
        PoseIfDue();
        return _state.get();
    }

    void Update(float delta);

    // The template fields: "skeletonDataAsset" (a path), "initialSkinName",
    // "startingAnimation", "startingLoop", "timeScale".
    void VisitFields(FieldVisitor& visitor);

    std::string initialSkinName;
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1.0f;

private:
    void PoseIfDue() const;

    std::shared_ptr<const SkeletonDataAsset> _asset;
    std::string _assetPath;
    std::shared_ptr<Skeleton> _skeleton;
    std::shared_ptr<AnimationState> _state;
    std::shared_ptr<char> _alive = std::make_shared<char>();
    // An Update advanced the state since the skeleton was last posed.
    mutable bool _poseDue = false;
};

}  // namespace platform
