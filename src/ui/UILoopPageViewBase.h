// What the two carousels (UILoopPageView, UILoopPageViewDrag) share: one page of a data array
// at a time in three page slots, a slide between pages that wraps from the last page to the
// first and back, an optional automatic move on a timer, and ChangePage.
//
// Slots: the first child node of the carousel's node is the page template and the centre slot;
// binding makes a copy before it (left) and after it (right), each with a TItem. Without a
// child, binding logs "UILoopPageView None Found Clone Instances" and the carousel does nothing.
// Page indexes wrap: the left slot shows the page before the centre, the right one the page
// after it; with one page all three show page 0.
//
// SetData installs the pages, the axis and the interval (0 or less: no automatic move), places
// the side slots one page step (the centre slot's size along the axis) either side, shows page 0
// and starts the timer. An empty array shows no pages (the slots are hidden) and moves nothing.
//
// A slide tweens the three slots to offset - step, offset and offset + step; when it ends, a
// non-zero offset rotates the slots' roles one page (the slot that left the view goes to the
// other side with the page now next in line), the timer restarts (its interval counts anew from
// the end of the slide), and the completion action runs. The timer's tick moves forward unless
// a slide runs.
//
// ChangePage(i) steps one page per slide toward i, without wrapping, and raises no event; an
// index outside the pages, or the centre's, does nothing. Asked during a slide, it starts no
// second slide: the latest target is kept, and the carousel steps on to it when the running
// slide ends.
//
// Disable removes the timer (a running slide still restarts it when it ends).
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Observable.h"
#include "platform/base/Delegate.h"
#include "platform/base/Log.h"
#include "platform/base/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "ui/UIBaseView.h"
#include "ui/UIItemBase.h"

template <typename TItem, typename TData>
class UILoopPageViewBase : public UIBaseView {
    static_assert(std::is_base_of_v<UIItemBase<TData>, TItem>, "pages show TData");

public:
    ~UILoopPageViewBase() override {
        RemoveTimer();
        // A slide's completion must not reach a carousel that is gone.
        for (platform::Tween& t : _tweens) t.Kill();
    }

    void SetData(const std::vector<TData>& dataArray, float autoScrollTime, bool isHorizontal) {
        if (!_bound) return;
        _autoScrollTime = autoScrollTime;
        _datas = dataArray;
        _pendingPage = -1;
        _moveDir = isHorizontal ? platform::Vector2{1, 0} : platform::Vector2{0, 1};
        platform::RectTransform* centre = Rect(_center);
        _size = platform::Vector2::Scale(centre ? centre->SizeDelta() : platform::Vector2{},
                                         _moveDir);
        SetCenterIndex(0);
        if (_datas.empty()) {
            RemoveTimer();
            ShowSlots(false);
            return;
        }
        ShowSlots(true);
        if (platform::RectTransform* r = Rect(_left)) r->SetAnchoredPosition(-_size);
        if (platform::RectTransform* r = Rect(_right)) r->SetAnchoredPosition(_size);
        Fill(_left, Before(0));
        Fill(_center, 0);
        Fill(_right, After(0));
        if (autoScrollTime > 0.0f) StartTimer();
    }

    void ChangePage(int pageIndex) {
        if (!_bound || pageIndex < 0 || pageIndex >= PageCount()) return;
        if (_isPlayingTween) {
            _pendingPage = pageIndex;
            return;
        }
        _pendingPage = -1;
        if (pageIndex == _centerIndex) return;
        _pendingPage = pageIndex;
        if (pageIndex > _centerIndex) {
            MoveForward(nullptr);
        } else {
            MoveBackward(nullptr);
        }
    }

    void Disable() override {
        UIBaseView::Disable();
        RemoveTimer();
    }

    int CenterIndex() const { return _centerIndex; }
    bool IsPlayingTween() const { return _isPlayingTween; }
    int64_t TimerId() const { return _timerId; }
    // The slots as they stand: before, centre, after.
    TItem* LeftItem() const { return _left; }
    TItem* CenterItem() const { return _center; }
    TItem* RightItem() const { return _right; }

protected:
    explicit UILoopPageViewBase(float slideDuration) : _slideDuration(slideDuration) {}

    void InitProperties() override {
        UIBaseView::InitProperties();
        platform::GameObject* go = gameObject.Get();
        if (go == nullptr || go->ChildCount() == 0) {
            platform::Log::Error("UILoopPageView None Found Clone Instances");
            return;
        }
        BindCarousel();
        platform::GameObject* pageTemplate = go->GetChild(0);
        _left = AddComp<TItem>(platform::GameObject::Instantiate(*pageTemplate, go));
        _center = AddComp<TItem>(pageTemplate);
        _right = AddComp<TItem>(platform::GameObject::Instantiate(*pageTemplate, go));
        for (TItem* slot : {_left, _center, _right}) {
            if (slot != nullptr) BindSlot(slot->gameObject.Get());
        }
        _bound = true;
    }

    // Binding's hooks for the draggable carousel: its own node, then each slot's node.
    virtual void BindCarousel() {}
    virtual void BindSlot(platform::GameObject* node) { (void)node; }
    virtual void SetCenterIndex(int index) { _centerIndex = index; }

    void MoveForward(std::function<void()> onCompleted) {
        PlayResetTween(-_size, false, std::move(onCompleted), _slideDuration);
    }
    void MoveBackward(std::function<void()> onCompleted) {
        PlayResetTween(_size, true, std::move(onCompleted), _slideDuration);
    }

    void PlayResetTween(platform::Vector2 offset, bool isRightDir,
                        std::function<void()> onCompleted, float duration) {
        _isPlayingTween = true;
        const std::array<std::pair<TItem*, platform::Vector2>, 3> targets{
            {{_left, offset - _size}, {_center, offset}, {_right, offset + _size}}};
        for (size_t i = 0; i < targets.size(); ++i) {
            platform::RectTransform* r = Rect(targets[i].first);
            _tweens[i] = r ? platform::Tweens::AnchorPosTo(*r, targets[i].second, duration)
                           : platform::Tween();
        }
        auto end = [this, offset, isRightDir, onCompleted = std::move(onCompleted)] {
            EndSlide(offset, isRightDir, onCompleted);
        };
        if (_tweens[2].IsValid()) {
            _tweens[2].OnComplete(std::move(end));
        } else {
            end();
        }
    }

    void StartTimer() {
        RemoveTimer();
        if (_autoScrollTime > 0.0f) {
            _timerId = Observable::DelayLoop(
                _autoScrollTime, platform::Delegate<>::Bind<&UILoopPageViewBase::OnTimer>(this));
        }
    }

    void RemoveTimer() {
        if (_timerId > 0) Observable::RemoveTimer(_timerId);
        _timerId = 0;
    }

    bool HasAllSlots() const {
        return _left != nullptr && _center != nullptr && _right != nullptr;
    }

    void MoveSlotsBy(platform::Vector2 delta) {
        for (TItem* slot : {_left, _center, _right}) {
            if (platform::RectTransform* r = Rect(slot)) {
                r->SetAnchoredPosition(r->AnchoredPosition() + delta);
            }
        }
    }

    int PageCount() const { return static_cast<int>(_datas.size()); }

    static platform::RectTransform* Rect(const TItem* slot) {
        return slot == nullptr ? nullptr : slot->rectTransform.Get();
    }

    platform::Vector2 _moveDir{1, 0};
    platform::Vector2 _size{0, 0};
    TItem* _left = nullptr;
    TItem* _center = nullptr;
    TItem* _right = nullptr;
    bool _isPlayingTween = false;
    int64_t _timerId = 0;
    float _autoScrollTime = 0.0f;
    std::vector<TData> _datas;
    int _centerIndex = 0;
    bool _bound = false;

private:
    int Before(int index) const { return index == 0 ? PageCount() - 1 : index - 1; }
    int After(int index) const { return index == PageCount() - 1 ? 0 : index + 1; }

    void Fill(TItem* slot, int index) {
        if (slot == nullptr || index < 0 || index >= PageCount()) return;
        slot->index = index;
        slot->data = _datas[static_cast<size_t>(index)];
        slot->UpdateData();
    }

    void ShowSlots(bool shown) {
        for (TItem* slot : {_left, _center, _right}) {
            if (slot != nullptr && slot->gameObject.Get() != nullptr) slot->SetActive(shown);
        }
    }

    void EndSlide(platform::Vector2 offset, bool isRightDir,
                  const std::function<void()>& onCompleted) {
        const bool moved = offset.x * offset.x + offset.y * offset.y >= 1e-10f;
        if (moved && PageCount() > 0) {
            TItem* oldLeft = _left;
            TItem* oldCenter = _center;
            TItem* oldRight = _right;
            if (isRightDir) {
                _right = oldCenter;
                _center = oldLeft;
                _left = oldRight;
                SetCenterIndex(Before(_centerIndex));
                Fill(_left, Before(_centerIndex));
                if (platform::RectTransform* r = Rect(_left)) r->SetAnchoredPosition(-_size);
            } else {
                _left = oldCenter;
                _center = oldRight;
                _right = oldLeft;
                SetCenterIndex(After(_centerIndex));
                Fill(_right, After(_centerIndex));
                if (platform::RectTransform* r = Rect(_right)) r->SetAnchoredPosition(_size);
            }
        }
        StartTimer();
        _isPlayingTween = false;
        if (onCompleted) onCompleted();
        if (_pendingPage >= 0 && !_isPlayingTween) {
            const int target = _pendingPage;
            _pendingPage = -1;
            ChangePage(target);
        }
    }

    void OnTimer() {
        if (_isPlayingTween || PageCount() == 0) return;
        MoveForward(nullptr);
    }

    float _slideDuration;
    // The page ChangePage still steps toward; -1 for none.
    int _pendingPage = -1;
    std::array<platform::Tween, 3> _tweens;
};
