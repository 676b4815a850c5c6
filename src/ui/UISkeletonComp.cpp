/*
 * Forwards calls on a UI figure to its skeleton player, or to the graphic that player holds, and
 * runs the hit flash. Player and graphic are looked up on each call and tested for null, so
 * without them a call does nothing or returns null or false. The flash is a coroutine that shares
 * its state with StopFillPhase, and the run number decides whether it may still touch that state
 * after a wait.
 */
#include "ui/UISkeletonComp.h"

#include "platform/scene/Material.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WaitForTween.h"

const int32_t UISkeletonComp::FillPhase = platform::Material::PropertyToID("_FillPhase");

platform::SkeletonGraphic* UISkeletonComp::skeleton() const {
    SkeletonGraphicPlayer* player = Player();
    return player == nullptr ? nullptr : player->Skeleton();
}

void UISkeletonComp::SetSkeletonGraphic(platform::SkeletonGraphic* graphic) {
    if (SkeletonGraphicPlayer* player = Player()) player->SetSkeletonGraphic(graphic);
}

bool UISkeletonComp::IsFreeze() const {
    platform::SkeletonGraphic* graphic = skeleton();
    return graphic != nullptr && graphic->Freeze();
}

void UISkeletonComp::SetIsFreeze(bool isFreeze) {
    if (platform::SkeletonGraphic* graphic = skeleton()) graphic->SetFreeze(isFreeze);
}

void UISkeletonComp::SetScale(platform::Vector3 scale) {
    if (platform::GameObject* go = gameObject.Get()) go->GetTransform().SetLocalScale(scale);
}

void UISkeletonComp::SetSkeletonPlayer(const std::string& path, const std::string& name,
                                       const std::string& skin, bool isLoop) {
    if (IsHasSkeletonData()) {
        PlayAnim(name, isLoop);
        return;
    }
    SkeletonGraphicPlayer* player = Player();
    if (player == nullptr) return;
    player->SetSkeletonAsset(path, name, isLoop);
    player->SetSkin(skin);
}

// Goes straight to the player, so unlike OnClickEvent it leaves animName, the click guard and the
// completion callback as they are.
void UISkeletonComp::PlayClickAnim() {
    if (SkeletonGraphicPlayer* player = Player()) player->PlayAnim(DIANJI_ANIM_NAME, false);
}

void UISkeletonComp::PlayAnimGroup(const std::string& playAnim, const std::string& addAnim,
                                   float delay) {
    if (SkeletonGraphicPlayer* player = Player()) player->PlayAnimGroup(playAnim, addAnim, delay);
}

// Replaces whatever handler the player's OnClick held. Both callbacks are read when a click
// happens, so calling this again swaps them for later clicks.
void UISkeletonComp::SetClickDefaultAnim(std::function<void()> onClick,
                                         std::function<void()> onCompleted) {
    _onClick = std::move(onClick);
    _onCompleted = std::move(onCompleted);
    BindClickToAnimation();
}

void UISkeletonComp::InvokeClickCallback() {
    SkeletonGraphicPlayer* player = Player();
    if (player == nullptr || !player->OnClick) return;
    // A copy is run because the callback may assign a new OnClick, which would destroy the
    // function while it is executing.
    std::function<void()> callback = player->OnClick;
    callback();
}

void UISkeletonComp::SetIsClick(bool isClick) {
    if (platform::SkeletonGraphic* graphic = skeleton()) graphic->SetRaycastTarget(isClick);
}

void UISkeletonComp::SetColor(platform::Color color) {
    if (platform::SkeletonGraphic* graphic = skeleton()) graphic->SetColor(color);
}

void UISkeletonComp::SetFillPhase(float value) {
    if (platform::SkeletonGraphic* graphic = skeleton()) {
        graphic->GetMaterial()->SetFloat(FillPhase, value);
    }
}

platform::Task<> UISkeletonComp::PlayFillPhaseTween(float start, float end, float duration) {
    // A second caller returns at once; it does not wait for the running flash to end.
    if (isPlayingFillPhase) co_return;
    platform::SkeletonGraphic* graphic = skeleton();
    if (graphic == nullptr) co_return;
    isPlayingFillPhase = true;
    // If this flash takes run 5 and StopFillPhase then makes it 6, the flash finds 5 != 6 on
    // resuming and leaves the state alone.
    uint64_t run = ++_fillPhaseRun;
    _fillPhaseStart = start;
    std::weak_ptr<char> alive = _alive;
    // The tweens write the material itself, so they never reach back into this component.
    std::shared_ptr<platform::Material> material = graphic->GetMaterial();
    auto setter = [material](float v) { material->SetFloat(FillPhase, v); };
    // A duration of 0.4 gives 0.2 seconds up and 0.2 seconds back.
    _fillPhaseTween = platform::Tweens::FloatTo(start, end, duration * 0.5f, setter, graphic);
    bool completed = co_await platform::WaitForTween(_fillPhaseTween);
    // The alive test has to come first, because _fillPhaseRun is a member and cannot be read once
    // the component is gone.
    if (alive.expired() || run != _fillPhaseRun) co_return;
    if (completed) {
        // The node may have gone while this step waited for the frame loop.
        graphic = skeleton();
        if (graphic != nullptr) {
            _fillPhaseTween =
                platform::Tweens::FloatTo(end, start, duration * 0.5f, setter, graphic);
            completed = co_await platform::WaitForTween(_fillPhaseTween);
            if (alive.expired() || run != _fillPhaseRun) co_return;
        } else {
            completed = false;
        }
    }
    // An unfinished tween leaves the value somewhere between the two ends; a completed flash is
    // already back at start.
    if (!completed) material->SetFloat(FillPhase, start);
    _fillPhaseTween = platform::Tween();
    isPlayingFillPhase = false;
}

void UISkeletonComp::StopFillPhase() {
    // Raised before anything else, so the interrupted flash counts as outdated whenever it
    // resumes.
    ++_fillPhaseRun;
    // Only a running flash is reset; otherwise an old _fillPhaseStart would overwrite a value set
    // through SetFillPhase.
    if (isPlayingFillPhase) SetFillPhase(_fillPhaseStart);
    _fillPhaseTween.Kill();
    _fillPhaseTween = platform::Tween();
    isPlayingFillPhase = false;
}

void UISkeletonComp::Disable() {
    // Comes before the base Disable, which clears the player through which the material is
    // reached.
    StopFillPhase();
    UISkeletonCompBase<SkeletonGraphicPlayer>::Disable();
}

void UISkeletonComp::InitProperties() {
    // The base runs first because it makes sure the node has a player, and skeleton() depends on
    // that player.
    UISkeletonCompBase<SkeletonGraphicPlayer>::InitProperties();
    platform::SkeletonGraphic* graphic = skeleton();
    if (graphic != nullptr && graphic->GetMaterial() != nullptr) {
        graphic->SetMaterial(graphic->GetMaterial()->Clone());
    }
}
