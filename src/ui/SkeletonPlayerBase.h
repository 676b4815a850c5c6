// What the two skeleton players share (SkeletonGraphicPlayer over a UI figure,
// SkeletonAnimationPlayer over a world figure): a scene behaviour on the figure's node that
// loads skeleton data assets by path, plays animations by name on track 0, sets skins, reports
// each animation event's name to onAnimEvent and pointer clicks on the node to OnClick.
//
// Waking: the player takes the node's figure (adding one when the node has none); a figure
// without a data asset is disabled, one with an asset (from its template) is live and reports
// its events from then on.
//
// SetSkeletonAsset(assetName, initAnimatorName, isLoop): nothing for an empty name or the path
// already loaded (the animation is not replayed either). Otherwise the old asset is cleared, the
// figure disabled, the asset loaded from assetName and installed, the figure re-initialised (a
// new skeleton and state, whose events are reported), isInited set, then initAnimatorName
// played when it is not empty (which enables the figure). A path that names no asset leaves a
// figure without a skeleton: it shows nothing and plays nothing.
//
// Clear() forgets the loaded path and takes the asset off the figure, so the next
// SetSkeletonAsset loads again. PlayAnim enables the figure, then plays when it has a state.
// SetSkin sets the skin by name and puts the skeleton in its setup pose.
//
// Main thread only; callbacks run inside the figure's frame update or the pointer dispatch.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonInstance.h"
#include "platform/ui/PointerHandlers.h"

class SkeletonPlayerBase : public platform::Behaviour, public platform::IPointerClickHandler {
public:
    // Path of the loaded data asset; empty when none.
    std::string assetPath;
    bool isInited = false;
    std::function<void(const std::string&)> onAnimEvent;
    std::function<void()> OnClick;

    bool IsHasSkeleton() const;
    void SetSkeletonAsset(const std::string& assetName, const std::string& initAnimatorName,
                          bool isLoop);
    void Clear();
    void PlayAnim(const std::string& animName, bool isLoop);
    void SetSkin(const std::string& skinName);
    void SetSkin(int32_t skinName) { SetSkin(std::to_string(skinName)); }

    void OnPointerClick(platform::PointerEventData& data) override;

protected:
    // The figure on the node, taken (or added) at waking or when first needed.
    virtual void TakeFigure() = 0;
    virtual platform::Behaviour* FigureComponent() const = 0;
    virtual platform::SkeletonInstance* FigureInstance() const = 0;
    // After SetSkeletonAsset installed a new asset, before the first animation plays.
    virtual void OnFigureInitialized() {}
    // At the end of SetSkeletonAsset.
    virtual void OnAssetLoaded() {}

    platform::Skeleton* CurrentSkeleton() const;
    platform::AnimationState* CurrentState() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void HandleEvent(const platform::TrackEntry& entry, const platform::EventData& e);
    platform::AnimationState::EventHandler Handler();
};
