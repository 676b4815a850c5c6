// What the two skeleton components share (UISkeletonComp over a UI figure, UISkeletonAnimationComp
// over a world figure): a UIEngineComp whose engine component is the node's skeleton player
// (added to the node when it has none), with animations by name, completions counted on the
// animation event "over" and the click animation.
//
// Completion counting:
// - SetPlayCompleted(onCompleted, times): the first call since the component was made or last
//   handed back to the pool binds the player's onAnimEvent to this component (isInitEvent);
//   then the callback and the count replace any earlier ones.
// - On each "over" (other events never count), while there is a callback and a count above 0:
//   the callback runs; then, unless it registered a new completion itself (which stands, with
//   its own count), the count drops by one, and at 0 or below the callback is dropped and the
//   count set to -1. ClearEvent drops both (count -1).
// - PlayAnimOutOne(animName, addAnim, isLoop, onCompleted): animName once, and at its "over"
//   addAnim (looping per isLoop), then onCompleted.
// Click animation (OnClickEvent): ignored while one runs; otherwise _onClick runs, "dianji"
// plays once, and at its "over" the click ends, _onCompleted runs and "moren" loops.
//
// Disable clears the player's asset (the next SetSkeletonPlayer loads again) and ends a click
// animation; handing the component back to the pool drops the callbacks, the count, id,
// animName and a running click, and unbinds the player's events from it. A component destroyed
// before its node unbinds what it bound on the player.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/UIHelper.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "ui/UIEngineComp.h"

template <typename TPlayer>
class UISkeletonCompBase : public UIEngineComp<TPlayer> {
public:
    static constexpr const char* DEFAULT_ANIM_NAME = "moren";
    static constexpr const char* DIANJI_ANIM_NAME = "dianji";
    static constexpr const char* kCompletionEvent = "over";

    bool isInitEvent = false;
    std::function<void()> onPlayCompleted;
    int32_t onPlayCompletedTimes = 0;
    std::string id;
    std::string animName;

    ~UISkeletonCompBase() override {
        TPlayer* player = Player();
        if (player == nullptr) return;
        if (isInitEvent) player->onAnimEvent = nullptr;
        if (_clickBound) player->OnClick = nullptr;
    }

    bool IsHasSkeletonData() const {
        TPlayer* player = Player();
        return player != nullptr && player->IsHasSkeleton();
    }

    platform::Vector3 Position() const {
        platform::GameObject* go = this->gameObject.Get();
        return go == nullptr ? platform::Vector3() : go->GetTransform().Position();
    }
    void SetPosition(float x, float y) {
        if (platform::GameObject* go = this->gameObject.Get()) {
            go->GetTransform().SetLocalPosition({x, y, 0.0f});
        }
    }
    void SetPosition(platform::Vector2 position) { SetPosition(position.x, position.y); }

    void SetSkeleton(const std::string& path, const std::string& name, bool isLoop) {
        if (TPlayer* player = Player()) player->SetSkeletonAsset(path, name, isLoop);
    }

    void PlayAnim(const std::string& name, bool isLoop) {
        animName = name;
        if (TPlayer* player = Player()) player->PlayAnim(name, isLoop);
    }

    void PlayAnimOutOne(const std::string& name, const std::string& addAnim, bool isLoop,
                        std::function<void()> onCompleted) {
        PlayAnim(name, false);
        SetPlayCompleted(
            [this, addAnim, isLoop, onCompleted = std::move(onCompleted)] {
                PlayAnim(addAnim, isLoop);
                if (onCompleted) onCompleted();
            },
            1);
    }

    void SetPlayCompleted(std::function<void()> onCompleted, int32_t times) {
        TPlayer* player = Player();
        if (!isInitEvent && player != nullptr) {
            player->onAnimEvent = [this](const std::string& name) { OnAnimEvent(name); };
            isInitEvent = true;
        }
        onPlayCompleted = std::move(onCompleted);
        onPlayCompletedTimes = times;
        ++_registrations;
    }

    void ClearEvent() {
        onPlayCompleted = nullptr;
        onPlayCompletedTimes = -1;
    }

    void SetClickEvent(std::function<void()> callback) {
        if (TPlayer* player = Player()) player->OnClick = std::move(callback);
        _clickBound = false;
    }

    void OnClickEvent() {
        if (_isPlaySkeleton) return;
        _isPlaySkeleton = true;
        if (_onClick) _onClick();
        PlayAnim(DIANJI_ANIM_NAME, false);
        SetPlayCompleted(
            [this] {
                _isPlaySkeleton = false;
                if (_onCompleted) _onCompleted();
                PlayAnim(DEFAULT_ANIM_NAME, true);
            },
            1);
    }

    // A click animation is running.
    bool IsPlayingClick() const { return _isPlaySkeleton; }

    void OnRetrieve() override {
        UIEngineComp<TPlayer>::OnRetrieve();
        if (isInitEvent) {
            if (TPlayer* player = Player()) player->onAnimEvent = nullptr;
        }
        isInitEvent = false;
        onPlayCompleted = nullptr;
        onPlayCompletedTimes = 0;
        id.clear();
        animName.clear();
        _isPlaySkeleton = false;
    }

    void Disable() override {
        if (TPlayer* player = Player()) player->Clear();
        _isPlaySkeleton = false;
        UIEngineComp<TPlayer>::Disable();
    }

protected:
    TPlayer* Player() const { return this->_engineComp.Get(); }

    void InitProperties() override {
        if (platform::GameObject* go = this->gameObject.Get()) UIHelper::CheckComp<TPlayer>(go);
        UIEngineComp<TPlayer>::InitProperties();
    }

    // The player's OnClick runs OnClickEvent (SetClickDefaultAnim of the UI figure).
    void BindClickToAnimation() {
        TPlayer* player = Player();
        if (player == nullptr) return;
        player->OnClick = [this] { OnClickEvent(); };
        _clickBound = true;
    }

    bool _isPlaySkeleton = false;
    std::function<void()> _onClick;
    std::function<void()> _onCompleted;

private:
    void OnAnimEvent(const std::string& name) {
        if (name != kCompletionEvent || !onPlayCompleted || onPlayCompletedTimes <= 0) return;
        uint64_t registration = _registrations;
        // The callback may replace itself, or let this component go: run a copy, then look.
        std::function<void()> callback = onPlayCompleted;
        std::weak_ptr<char> alive = _alive;
        callback();
        if (alive.expired() || registration != _registrations) return;
        onPlayCompletedTimes -= 1;
        if (onPlayCompletedTimes <= 0) {
            onPlayCompleted = nullptr;
            onPlayCompletedTimes = -1;
        }
    }

    uint64_t _registrations = 0;
    bool _clickBound = false;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
