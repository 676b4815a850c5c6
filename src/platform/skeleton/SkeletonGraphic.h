// A skeleton figure drawn on a UI canvas: a graphic whose node places the skeleton (the
// skeleton's origin at the node's pivot, one skeleton unit per canvas unit). Its node's
// rectangle is what catches the pointer (raycastTarget); its colour tints the whole figure; its
// material (its own, made with it) carries the fill of the hit flash (Material.h).
//
// The figure is live once it has a skeleton: from waking when a template gave it a data asset,
// else from Initialize. While live and enabled it advances by the scaled frame time in its
// Update, unless frozen: a frozen figure holds its pose and raises no events.
//
// Drawing: the front end draws it through SkeletonDrawList::AppendGraphic, in its place in the
// UI draw list. DirtyVersion changes whenever the figure asks for a full redraw.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/Material.h"
#include "platform/skeleton/SkeletonInstance.h"
#include "platform/ui/Graphic.h"

namespace platform {

class SkeletonGraphic : public Graphic {
public:
    static constexpr const char* kDefaultMaterialName = "SkeletonGraphicDefault";

    SkeletonGraphic() : _material(std::make_shared<Material>(kDefaultMaterialName)) {}

    SkeletonInstance& Instance() { return _instance; }
    const SkeletonInstance& Instance() const { return _instance; }
    const std::shared_ptr<const SkeletonDataAsset>& GetSkeletonDataAsset() const {
        return _instance.DataAsset();
    }
    void SetSkeletonDataAsset(std::shared_ptr<const SkeletonDataAsset> asset) {
        _instance.SetDataAsset(std::move(asset));
    }
    void Initialize(bool overwrite) { _instance.Initialize(overwrite); }
    bool IsValid() const { return _instance.IsValid(); }
    Skeleton* GetSkeleton() const { return _instance.GetSkeleton(); }
    AnimationState* GetAnimationState() const { return _instance.GetState(); }

    bool Freeze() const { return _freeze; }
    void SetFreeze(bool freeze) { _freeze = freeze; }

    // Never null.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);

    void SetAllDirty() { ++_dirtyVersion; }
    uint32_t DirtyVersion() const { return _dirtyVersion; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override { _instance.Initialize(false); }
    void Update() override;

private:
    SkeletonInstance _instance;
    std::shared_ptr<Material> _material;
    bool _freeze = false;
    uint32_t _dirtyVersion = 0;
};

}  // namespace platform
