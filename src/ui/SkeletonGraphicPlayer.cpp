/*
 * Supplies SkeletonPlayerBase with a UI figure and adds playing one animation followed by a
 * looping one.
 */
#include "ui/SkeletonGraphicPlayer.h"

#include "platform/scene/GameObject.h"

void SkeletonGraphicPlayer::PlayAnimGroup(const std::string& playAnim, const std::string& addAnim,
                                          float delay) {
    // PlayAnim goes first because it enables the figure and takes over track 0; an animation
    // queued before it would be displaced.
    PlayAnim(playAnim, false);
    if (platform::AnimationState* state = CurrentState()) {
        state->AddAnimation(0, addAnim, true, delay);
    }
}

void SkeletonGraphicPlayer::TakeFigure() {
    _skeleton = GetGameObject().GetOrAddComponent<platform::SkeletonGraphic>();
}

platform::SkeletonInstance* SkeletonGraphicPlayer::FigureInstance() const {
    platform::SkeletonGraphic* graphic = _skeleton.Get();
    return graphic == nullptr ? nullptr : &graphic->Instance();
}

void SkeletonGraphicPlayer::OnFigureInitialized() {
    if (platform::SkeletonGraphic* graphic = _skeleton.Get()) graphic->SetAllDirty();
}
