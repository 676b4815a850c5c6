/*
 * Dresses a world figure by editing one working skin, _equipsSkin, and packing the result into a
 * single atlas. OnAssetLoaded records the parts of the asset and arms a timer, and StartDressUp
 * then builds the working skin from the template skin. The public ChangeShin forms only find a
 * sprite; the private one edits the working skin, then calls RefreshAttachments and OptimizeSkin.
 * A nonzero _dressUpTimer means that the start is still due, so whatever runs or cancels the start
 * has to keep that id in step.
 */
#include "ui/SkeletonAnimationPlayer.h"

#include <exception>

#include "core/AssetsManager.h"
#include "core/Observable.h"
#include "platform/base/Log.h"
#include "platform/base/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/skeleton/AttachmentTools.h"
#include "platform/skeleton/SkeletonData.h"

using platform::Skin;

SkeletonAnimationPlayer::~SkeletonAnimationPlayer() {
    if (_dressUpTimer != 0) Observable::RemoveTimer(_dressUpTimer);
}

void SkeletonAnimationPlayer::SetRotate(bool isRotate) {
    GetTransform().SetRotation(isRotate ? platform::Quaternion::Euler(0.0f, 180.0f, 0.0f)
                                        : platform::Quaternion::Identity());
}

void SkeletonAnimationPlayer::SetSortingLayer(int32_t layer) {
    if (platform::MeshRenderer* renderer = _skeletonMeshRenderer.Get()) {
        renderer->SetSortingOrder(layer);
    }
}

void SkeletonAnimationPlayer::SetPosition(float x, float y) {
    GetTransform().SetLocalPosition({x, y, 0.0f});
}

void SkeletonAnimationPlayer::ChangeShin(const std::string& slot, const std::string& attachmentName,
                                         const std::string& path) {
    // The third argument is a sprite pointer and not a string, so this reaches the private
    // overload and does not call itself.
    ChangeShin(slot, attachmentName, path.empty() ? nullptr : platform::Sprite::Load(path));
}

void SkeletonAnimationPlayer::ChangeShin(const std::string& slot, const std::string& attachmentName,
                                         AtlasType atlasType, const std::string& spriteName) {
    ChangeShin(slot, attachmentName,
               AssetsManager::GetSprite(AtlasTypeName(atlasType), spriteName));
}

void SkeletonAnimationPlayer::TakeFigure() {
    platform::GameObject& node = GetGameObject();
    _skeleton = node.GetOrAddComponent<platform::SkeletonAnimation>();
    _skeletonMeshRenderer = node.GetOrAddComponent<platform::MeshRenderer>();
}

platform::SkeletonInstance* SkeletonAnimationPlayer::FigureInstance() const {
    platform::SkeletonAnimation* figure = _skeleton.Get();
    return figure == nullptr ? nullptr : &figure->Instance();
}

void SkeletonAnimationPlayer::OnAssetLoaded() {
    platform::SkeletonInstance* figure = FigureInstance();
    _skeletonDataAsset = figure == nullptr ? nullptr : figure->DataAsset();
    // Cleared first so that nothing of the previous asset survives: a null _skeletonData makes
    // ChangeShin stop with a warning, and a null _sourceMaterial makes OptimizeSkin give up on the
    // repack.
    _sourceMaterial = nullptr;
    _skeletonData = nullptr;
    if (_skeletonDataAsset != nullptr) {
        if (!_skeletonDataAsset->Atlases().empty()) {
            _sourceMaterial = _skeletonDataAsset->Atlases().front().primaryMaterial;
        }
        _skeletonData = _skeletonDataAsset->GetSkeletonData();
    }
    // At most one start is pending; a second load 0.1 s after the first drops the first timer and
    // waits the full 0.2 s again.
    if (_dressUpTimer != 0) Observable::RemoveTimer(_dressUpTimer);
    _dressUpTimer = Observable::Delay(
        kDressUpDelay, Observable::Callback::Bind<&SkeletonAnimationPlayer::StartDressUp>(this));
}

void SkeletonAnimationPlayer::OnDestroy() {
    if (_dressUpTimer != 0) Observable::RemoveTimer(_dressUpTimer);
    // Zeroed so that the destructor does not remove the same id a second time.
    _dressUpTimer = 0;
    SkeletonPlayerBase::OnDestroy();
}

void SkeletonAnimationPlayer::StartDressUp() {
    // The timer has either fired or been removed by ChangeShin by now, so its id must not be used
    // again.
    _dressUpTimer = 0;
    platform::Skeleton* skeleton = CurrentSkeleton();
    if (skeleton == nullptr) return;
    const auto& current = skeleton->GetSkin();
    templateSkinName = current != nullptr ? current->Name() : kDefaultTemplateSkin;
    // A fresh skin takes the edits, which leaves the template skin as it was; ChangeShin relies on
    // that to find the original attachments.
    _equipsSkin = std::make_shared<Skin>("Equips");
    if (auto templateSkin = skeleton->Data()->FindSkin(templateSkinName)) {
        _equipsSkin->CopySkin(*templateSkin);
    }
    skeleton->SetSkin(_equipsSkin);
    RefreshAttachments();
}

void SkeletonAnimationPlayer::ChangeShin(const std::string& slot, const std::string& attachmentName,
                                         std::shared_ptr<const platform::Sprite> sprite) {
    // Without the early start, _equipsSkin would be null or belong to the previous asset, and the
    // timer would later replace it and lose this change.
    if (_dressUpTimer != 0) {
        Observable::RemoveTimer(_dressUpTimer);
        StartDressUp();
    }
    platform::Skeleton* skeleton = CurrentSkeleton();
    if (skeleton == nullptr || _equipsSkin == nullptr || _skeletonData == nullptr) {
        platform::Log::Warning("ChangeShin: the figure has no skeleton to dress");
        return;
    }
    int32_t slotIndex = _skeletonData->FindSlotIndex(slot);
    std::shared_ptr<const platform::Attachment> original;
    // The original is read from the template skin and not from _equipsSkin, so a second change to
    // a slot starts from the template attachment again and not from the first replacement.
    if (auto templateSkin = _skeletonDataAsset->GetSkeletonData()->FindSkin(templateSkinName)) {
        original = templateSkin->GetAttachment(slotIndex, attachmentName);
    }
    if (original == nullptr) {
        platform::Log::Error("skin :" + templateSkinName +
                             " slotIndex :" + std::to_string(slotIndex) +
                             " attachmentName :" + attachmentName + " ==》attachment=null");
        return;
    }
    if (sprite == nullptr) {
        _equipsSkin->SetAttachment(slotIndex, attachmentName, original);
        // The skeleton may be wearing the repacked skin, which still holds the old replacement, so
        // the working skin has to be put back on it.
        skeleton->SetSkin(_equipsSkin);
        return;
    }
    auto clone =
        platform::AttachmentTools::GetRemappedClone(*original, std::move(sprite), applyPma);
    // When no clone could be made, the slot falls back to the template attachment.
    _equipsSkin->SetAttachment(slotIndex, attachmentName, clone ? clone : original);
    skeleton->SetSkin(_equipsSkin);
    RefreshAttachments();
    OptimizeSkin();
}

// The slot reset comes first, so that slots take their attachments from the skin now worn. It also
// discards what the animation had set on them, so the current state is applied again after it, and
// the world transforms come last because they are computed from the resulting pose.
void SkeletonAnimationPlayer::RefreshAttachments() {
    platform::Skeleton* skeleton = CurrentSkeleton();
    if (skeleton == nullptr) return;
    skeleton->SetSlotsToSetupPose();
    if (platform::AnimationState* state = CurrentState()) state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
}

// Its one caller, ChangeShin, has already checked _skeletonData and _equipsSkin, so only the
// skeleton is tested here.
void SkeletonAnimationPlayer::OptimizeSkin() {
    platform::Skeleton* skeleton = CurrentSkeleton();
    if (skeleton == nullptr) return;
    try {
        _collectedSkin = std::make_shared<Skin>("Collected skin");
        if (_skeletonData->defaultSkin != nullptr) {
            _collectedSkin->CopySkin(*_skeletonData->defaultSkin);
        }
        // Copied after the default skin, so that a dressed attachment replaces a default one with
        // the same slot and name.
        _collectedSkin->CopySkin(*_equipsSkin);
        // The old results are let go before packing, so after a failed repack RuntimeAtlas and
        // RuntimeMaterial return null.
        _runtimeMaterial = nullptr;
        _runtimeAtlas = nullptr;
        if (_sourceMaterial == nullptr) {
            // Thrown only to reach the handler below, which logs it like a failure of the packer.
            throw std::runtime_error("the skeleton has no atlas material");
        }
        auto repacked = platform::AttachmentTools::GetRepackedSkin(
            *_collectedSkin, "Repacked skin", *_sourceMaterial,
            platform::AttachmentTools::kDefaultMaxAtlasSize,
            platform::AttachmentTools::kDefaultPadding);
        _runtimeMaterial = repacked.material;
        _runtimeAtlas = repacked.texture;
        // The collected skin is just the packer's input; clearing it drops its references to the
        // unpacked attachments.
        _collectedSkin->Clear();
        skeleton->SetSkin(repacked.skin);
        RefreshAttachments();
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("OptimizeSkin 异常：") + e.what());
    }
}
