// The player of a UI skeleton figure (platform::SkeletonGraphic on the same node); see
// SkeletonPlayerBase.h for what it shares with the world player. A new asset also marks the
// figure for a full redraw.
//
// PlayAnimGroup(playAnim, addAnim, delay): plays playAnim once, then addAnim looping, queued
// behind it on track 0 to begin delay seconds after it ends.
#pragma once

#include <string>

#include "platform/scene/Object.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/SkeletonPlayerBase.h"

class SkeletonGraphicPlayer : public SkeletonPlayerBase {
public:
    void PlayAnimGroup(const std::string& playAnim, const std::string& addAnim, float delay);

    // Null before waking (or once the figure is gone).
    platform::SkeletonGraphic* Skeleton() const { return _skeleton.Get(); }
    void SetSkeletonGraphic(platform::SkeletonGraphic* skeleton) { _skeleton = skeleton; }

protected:
    void TakeFigure() override;
    platform::Behaviour* FigureComponent() const override { return _skeleton.Get(); }
    platform::SkeletonInstance* FigureInstance() const override;
    void OnFigureInitialized() override;

private:
    platform::WeakRef<platform::SkeletonGraphic> _skeleton;
};
