/*
 * Builds a figure's skeleton and animation state from its asset and keeps them in step. Initialize
 * poses at once, whereas Update only advances the state and marks a pose as due; PoseIfDue then
 * applies it when a getter is called, at most once per update.
 */
#include "platform/skeleton/SkeletonInstance.h"

#include "platform/scene/FieldVisitor.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

void SkeletonInstance::SetDataAsset(std::shared_ptr<const SkeletonDataAsset> asset) {
    _assetPath = asset == nullptr ? std::string() : asset->Path();
    _asset = std::move(asset);
}

void SkeletonInstance::SetDataAssetPath(const std::string& path) {
    _assetPath = path;
    _asset = path.empty() ? nullptr : SkeletonDataAsset::Load(path);
}

void SkeletonInstance::Initialize(bool overwrite) {
    if (IsValid() && !overwrite) return;
    _skeleton = nullptr;
    _state = nullptr;
    _poseDue = false;
    if (_asset == nullptr) return;
    const auto& data = _asset->GetSkeletonData();
    _skeleton = std::make_shared<Skeleton>(data);
    if (!initialSkinName.empty() && initialSkinName != SkeletonData::kDefaultSkinName) {
        _skeleton->SetSkin(initialSkinName);
    }
    // The skin is set before this, because slots take their setup attachments from the skin in
    // use.
    _skeleton->SetToSetupPose();
    _state = std::make_shared<AnimationState>(data);
    if (!startingAnimation.empty()) {
        _state->SetAnimation(0, startingAnimation, startingLoop);
        _state->Apply(*_skeleton);
    }
    _skeleton->UpdateWorldTransform();
}

void SkeletonInstance::Update(float delta) {
    if (_skeleton == nullptr || _state == nullptr) return;
    // Listeners may replace both; keep the ones this update works on alive.
    std::shared_ptr<Skeleton> skeleton = _skeleton;
    std::shared_ptr<AnimationState> state = _state;
    // The weak pointer tells whether this object still exists after the listeners ran. It must be
    // tested first below, since comparing _state or _skeleton reads members of this.
    std::weak_ptr<char> alive = _alive;
    state->Update(delta * timeScale);
    // A listener may also have destroyed the figure (and this) at once.
    if (alive.expired() || state != _state || skeleton != _skeleton) return;
    _poseDue = true;
}

void SkeletonInstance::PoseIfDue() const {
    if (!_poseDue) return;
    _poseDue = false;
    if (_skeleton == nullptr || _state == nullptr) return;
    _state->Apply(*_skeleton);
    _skeleton->UpdateWorldTransform();
}

void SkeletonInstance::VisitFields(FieldVisitor& visitor) {
    // The visitor works on a copy, so the asset is loaded again only when the path really changed.
    std::string path = _assetPath;
    visitor.Field("skeletonDataAsset", path);
    if (path != _assetPath) SetDataAssetPath(path);
    visitor.Field("initialSkinName", initialSkinName);
    visitor.Field("startingAnimation", startingAnimation);
    visitor.Field("startingLoop", startingLoop);
    visitor.Field("timeScale", timeScale);
}

}  // namespace platform
