/*
 * Runs loading, playback and event reporting for a figure that the derived class supplies through
 * TakeFigure, FigureComponent and FigureInstance. SetSkeletonAsset is the main path: it clears the
 * old asset, installs and initialises the new one, subscribes, plays the first animation and then
 * calls OnAssetLoaded. The figure, its skeleton and its state are looked up afresh on each use and
 * tested for null, since the figure can go away and an asset may yield no skeleton.
 */
#include "ui/SkeletonPlayerBase.h"

#include "platform/skeleton/SkeletonDataAsset.h"

using platform::AnimationState;

bool SkeletonPlayerBase::IsHasSkeleton() const {
    const platform::SkeletonInstance* figure = FigureInstance();
    return figure != nullptr && figure->DataAsset() != nullptr;
}

void SkeletonPlayerBase::SetSkeletonAsset(const std::string& assetName,
                                          const std::string& initAnimatorName, bool isLoop) {
    if (assetName.empty() || assetName == assetPath) return;
    Clear();
    // Covers a call made before Awake has taken the figure.
    if (FigureComponent() == nullptr) TakeFigure();
    platform::Behaviour* component = FigureComponent();
    platform::SkeletonInstance* figure = FigureInstance();
    if (component == nullptr || figure == nullptr) return;
    component->SetEnabled(false);
    // Set after Clear, which empties it. The name is kept even if it yields no asset, so asking
    // for it again returns at the first check until Clear is called.
    assetPath = assetName;
    figure->SetDataAsset(platform::SkeletonDataAsset::Load(assetName));
    figure->Initialize(true);
    OnFigureInitialized();
    // Has to follow Initialize, which makes a new state that does not have the listener yet.
    Subscribe();
    isInited = true;
    if (!initAnimatorName.empty()) PlayAnim(initAnimatorName, isLoop);
    OnAssetLoaded();
}

void SkeletonPlayerBase::Clear() {
    // An asset that came with the template has no path here, so Clear leaves it on the figure.
    if (assetPath.empty()) return;
    if (platform::SkeletonInstance* figure = FigureInstance()) figure->SetDataAsset(nullptr);
    assetPath.clear();
}

void SkeletonPlayerBase::PlayAnim(const std::string& animName, bool isLoop) {
    if (platform::Behaviour* component = FigureComponent()) component->SetEnabled(true);
    if (AnimationState* state = CurrentState()) state->SetAnimation(0, animName, isLoop);
}

void SkeletonPlayerBase::SetSkin(const std::string& skinName) {
    platform::Skeleton* skeleton = CurrentSkeleton();
    if (skeleton == nullptr) return;
    skeleton->SetSkin(skinName);
    // The setup pose is taken after the skin is set, so the slots show the attachments of the new
    // skin.
    skeleton->SetToSetupPose();
    skeleton->UpdateWorldTransform();
}

void SkeletonPlayerBase::OnPointerClick(platform::PointerEventData&) {
    if (!OnClick) return;
    // The callback may replace itself.
    std::function<void()> callback = OnClick;
    callback();
}

platform::Skeleton* SkeletonPlayerBase::CurrentSkeleton() const {
    const platform::SkeletonInstance* figure = FigureInstance();
    return figure == nullptr ? nullptr : figure->GetSkeleton();
}

platform::AnimationState* SkeletonPlayerBase::CurrentState() const {
    const platform::SkeletonInstance* figure = FigureInstance();
    return figure == nullptr ? nullptr : figure->GetState();
}

void SkeletonPlayerBase::Awake() {
    TakeFigure();
    platform::Behaviour* component = FigureComponent();
    platform::SkeletonInstance* figure = FigureInstance();
    if (component == nullptr || figure == nullptr) return;
    if (figure->DataAsset() == nullptr) {
        component->SetEnabled(false);
        return;
    }
    figure->Initialize(false);
    Subscribe();
}

void SkeletonPlayerBase::OnDestroy() {
    if (!isInited) return;
    if (AnimationState* state = CurrentState()) state->RemoveEventListener(Handler());
}

AnimationState::EventHandler SkeletonPlayerBase::Handler() {
    return AnimationState::EventHandler::Bind<&SkeletonPlayerBase::HandleEvent>(this);
}

void SkeletonPlayerBase::Subscribe() {
    AnimationState* state = CurrentState();
    if (state == nullptr) return;
    // Removing first keeps a single subscription when the state is the same as before; otherwise
    // each event would be reported twice. This relies on Handler building an equal handler on
    // every call.
    state->RemoveEventListener(Handler());
    state->AddEventListener(Handler());
}

void SkeletonPlayerBase::HandleEvent(const platform::TrackEntry&, const platform::EventData& e) {
    if (!onAnimEvent) return;
    // Called through a copy, so that the callback can assign onAnimEvent while it runs.
    std::function<void(const std::string&)> callback = onAnimEvent;
    callback(e.name);
}
