// The screen component of a UI skeleton figure: a SkeletonGraphicPlayer on its node (added when
// the node has none), with the shared completion counting and click animation
// (UISkeletonCompBase.h) and a hit flash. Binding gives the figure its own copy of its
// material, so a flash colours only this figure.
//
// SetSkeletonPlayer(path, animName, skin, isLoop): with data loaded it only plays animName (the
// path and skin are not looked at); otherwise it loads the asset at path playing animName, then
// sets the skin.
//
// The hit flash PlayFillPhaseTween(start, end, duration) (an asynchronous step): ignored while
// one runs; otherwise "_FillPhase" of the figure's material goes from start to end in
// duration / 2 seconds of game time, then back to start in as long. A flash whose tween is
// killed (its node destroyed) or that Disable ends stops there, "_FillPhase" back at start,
// and the next flash may run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tween.h"
#include "ui/SkeletonGraphicPlayer.h"
#include "ui/UISkeletonCompBase.h"

class UISkeletonComp : public UISkeletonCompBase<SkeletonGraphicPlayer> {
public:
    static const int32_t FillPhase;

    bool isPlayingFillPhase = false;

    platform::SkeletonGraphic* skeleton() const;
    void SetSkeletonGraphic(platform::SkeletonGraphic* graphic);
    bool IsFreeze() const;
    void SetIsFreeze(bool isFreeze);

    void SetScale(float scale) { SetScale(platform::Vector3(scale, scale, scale)); }
    void SetScale(platform::Vector3 scale);

    void SetSkeletonPlayer(const std::string& path, const std::string& name,
                           const std::string& skin, bool isLoop);
    void PlayDefaultAnim() { PlayAnim(DEFAULT_ANIM_NAME, true); }
    void PlayClickAnim();
    void PlayAnimGroup(const std::string& playAnim, const std::string& addAnim, float delay);

    void SetClickDefaultAnim(std::function<void()> onClick, std::function<void()> onCompleted);
    void InvokeClickCallback();
    void SetIsClick(bool isClick);
    void SetColor(platform::Color color);

    platform::Task<> PlayFillPhaseTween(float start, float end, float duration);
    void SetFillPhase(float value);

    void Disable() override;

protected:
    void InitProperties() override;

private:
    void StopFillPhase();

    platform::Tween _fillPhaseTween;
    float _fillPhaseStart = 0.0f;
    // Changes whenever a flash starts or is stopped, so a flash that resumes late knows it is
    // no longer the current one.
    uint64_t _fillPhaseRun = 0;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
