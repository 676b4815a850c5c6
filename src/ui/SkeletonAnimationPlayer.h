// The player of a world skeleton figure (platform::SkeletonAnimation and its MeshRenderer on the
// same node), with dress-up: single attachments of the figure replaced by sprites, and the
// dressed skin repacked into one runtime atlas. See SkeletonPlayerBase.h for what it shares
// with the UI player.
//
// Dress-up state: every asset load records the data asset, its first atlas's material and the
// skeleton data, and 0.2 s later (a frame-loop timer) starts dress-up: templateSkinName is the
// skeleton's current skin name ("moren" when it has none); the skin "Equips" gets a copy of that
// skin's attachments and becomes the skeleton's skin; the attachments are refreshed. A later
// load cancels a start still pending, a ChangeShin before the start runs the start first, and
// destroying the node cancels it.
//
// ChangeShin(slot, attachmentName, sprite) (the path form loads the sprite by resource path,
// the atlas form takes it from the atlas; no sprite for an empty path or an unknown name):
// - the template attachment is (slot, attachmentName) of the template skin in the skeleton data;
//   without one, the error "skin :{0} slotIndex :{1} attachmentName :{2} ==》attachment=null"
//   is logged and nothing changes;
// - without a sprite, "Equips" takes the template attachment back and becomes the skin (no
//   refresh, no repack): an empty path restores the template's look of that slot;
// - with one, "Equips" takes a clone of the template attachment on the sprite (premultiplied
//   when applyPma), becomes the skin, the attachments are refreshed, and the skin is repacked:
//   the default skin's and every "Equips" attachment go into one atlas of at most 1024 pixels
//   ("Repacked skin"), which replaces the previous runtime atlas and material and becomes the
//   skeleton's skin. A repack that fails logs "OptimizeSkin 异常：" and its reason and leaves
//   "Equips" on the skeleton.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/AtlasType.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/base/Vector2.h"
#include "platform/scene/Material.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/Skin.h"
#include "ui/SkeletonPlayerBase.h"

class SkeletonAnimationPlayer : public SkeletonPlayerBase {
public:
    static constexpr float kDressUpDelay = 0.2f;
    static constexpr const char* kDefaultTemplateSkin = "moren";

    // A player that never woke has no OnDestroy; its pending dress-up still must not fire.
    ~SkeletonAnimationPlayer() override;

    bool applyPma = true;
    std::string templateSkinName;

    // Null before waking (or once the figure is gone).
    platform::SkeletonAnimation* Skeleton() const { return _skeleton.Get(); }

    void SetRotate(bool isRotate);
    void SetSortingLayer(int32_t layer);
    void SetPosition(float x, float y);
    void SetPosition(platform::Vector2 position) { SetPosition(position.x, position.y); }

    void ChangeShin(const std::string& slot, const std::string& attachmentName,
                    const std::string& path);
    void ChangeShin(const std::string& slot, const std::string& attachmentName, AtlasType atlasType,
                    const std::string& spriteName);

    // The dress-up state, as the last dress-up left it (null before).
    const std::shared_ptr<platform::Skin>& EquipsSkin() const { return _equipsSkin; }
    const std::shared_ptr<const platform::Texture>& RuntimeAtlas() const { return _runtimeAtlas; }
    const std::shared_ptr<platform::Material>& RuntimeMaterial() const { return _runtimeMaterial; }
    bool IsDressUpPending() const { return _dressUpTimer != 0; }

protected:
    void TakeFigure() override;
    platform::Behaviour* FigureComponent() const override { return _skeleton.Get(); }
    platform::SkeletonInstance* FigureInstance() const override;
    void OnAssetLoaded() override;
    void OnDestroy() override;

private:
    void StartDressUp();
    void ChangeShin(const std::string& slot, const std::string& attachmentName,
                    std::shared_ptr<const platform::Sprite> sprite);
    void RefreshAttachments();
    void OptimizeSkin();

    platform::WeakRef<platform::SkeletonAnimation> _skeleton;
    std::shared_ptr<const platform::SkeletonDataAsset> _skeletonDataAsset;
    std::shared_ptr<const platform::Material> _sourceMaterial;
    std::shared_ptr<const platform::SkeletonData> _skeletonData;
    platform::WeakRef<platform::MeshRenderer> _skeletonMeshRenderer;
    std::shared_ptr<platform::Skin> _equipsSkin;
    std::shared_ptr<platform::Skin> _collectedSkin;
    std::shared_ptr<platform::Material> _runtimeMaterial;
    std::shared_ptr<const platform::Texture> _runtimeAtlas;
    int64_t _dressUpTimer = 0;
};
