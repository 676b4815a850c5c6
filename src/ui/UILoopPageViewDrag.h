// The draggable carousel: pages move by ChangePage, by the optional timer and by the player's
// drags on the carousel's node; each slide takes 0.2 s. See UILoopPageViewBase.h for the shared
// rules.
//
// Drags count only along the axis. While a slide runs they are ignored. Beginning a drag stops
// the timer. Each step moves the three slots with the pointer (screen units added as they are)
// unless it is refused: without looping, a step toward the previous page on the first page, or
// toward the next page on the last one (a one-page carousel refuses both). At the end of a drag:
// - refused by the same test, in the drag's overall direction: the slots slide back to their
//   places (which restarts the timer) and nothing is raised;
// - otherwise a drag of at least 0.375 of a page moves one page in its direction (a drag toward
//   -x, or -y on a vertical carousel, brings the next page), a shorter one slides back, and when
//   the slide ends OnSellingClick is raised with the centre index, unchanged or new.
// A click on a page (through the click listener's rules) reports that page's data index and the
// centre index to onClickItem.
#pragma once

#include <cmath>
#include <functional>

#include "core/EventDispatcher.h"
#include "platform/ui/PointerEventData.h"
#include "ui/UIClickListener.h"
#include "ui/UIDragListener.h"
#include "ui/UILoopPageViewBase.h"

template <typename TItem, typename TData>
class UILoopPageViewDrag : public UILoopPageViewBase<TItem, TData> {
    using Base = UILoopPageViewBase<TItem, TData>;

public:
    static constexpr float kSlideSeconds = 0.2f;
    // The share of a page a drag must cover to move to the next one.
    static constexpr float kPageShare = 0.375f;

    // A click on a page: the page's data index, then the centre index.
    std::function<void(int, int)> onClickItem;

    UILoopPageViewDrag() : Base(kSlideSeconds) {}

    ~UILoopPageViewDrag() override {
        // The listeners live on the nodes, which may outlive this carousel.
        if (!this->_bound) return;
        if (platform::GameObject* go = this->gameObject.Get()) {
            UIDragListener::Get(go, nullptr, nullptr, nullptr, nullptr);
        }
        for (TItem* slot : {this->_left, this->_center, this->_right}) {
            platform::GameObject* node = slot == nullptr ? nullptr : slot->gameObject.Get();
            if (node != nullptr) UIClickListener::Get(node, nullptr);
        }
    }

    bool IsTop() const { return _isTop; }
    bool IsBottom() const { return _isBottom; }

protected:
    void BindCarousel() override {
        UIDragListener::Get(
            this->gameObject.Get(), [this](const platform::PointerEventData& d) { OnStartDrag(d); },
            [this](const platform::PointerEventData& d) { OnDrag(d); },
            [this](const platform::PointerEventData& d) { OnEndDrag(d); }, nullptr);
    }

    void BindSlot(platform::GameObject* node) override {
        if (node == nullptr) return;
        UIClickListener::Get(node, [this](const platform::PointerEventData& d) { OnClick(d); });
    }

    void SetCenterIndex(int index) override {
        Base::SetCenterIndex(index);
        _isTop = index <= 0;
        _isBottom = index >= this->PageCount() - 1;
    }

private:
    platform::Vector2 Project(platform::Vector2 v) const {
        return platform::Vector2::Scale(v, this->_moveDir);
    }

    // Whether a movement along the axis would pass the first or the last page.
    bool Refused(platform::Vector2 d) const {
        if (_enableLoop) return false;
        return (_isTop && (d.x > 0.0f || d.y > 0.0f)) ||
               (_isBottom && (d.x < 0.0f || d.y < 0.0f));
    }

    bool Idle() const { return this->_bound && this->PageCount() > 0; }

    void OnStartDrag(const platform::PointerEventData& d) {
        if (!Idle() || this->_isPlayingTween) return;
        _startPos = Project(d.position);
        this->RemoveTimer();
    }

    void OnDrag(const platform::PointerEventData& d) {
        if (!Idle() || this->_isPlayingTween || !this->HasAllSlots()) return;
        const platform::Vector2 step = Project(d.delta);
        if (Refused(step)) return;
        this->MoveSlotsBy(step);
    }

    void OnEndDrag(const platform::PointerEventData& d) {
        if (!Idle() || this->_isPlayingTween) return;
        const platform::Vector2 end = Project(d.position);
        const platform::Vector2 moved = end - _startPos;
        const float distance = moved.Magnitude();
        const platform::Vector2 dir = distance > 0.0f ? moved / distance : platform::Vector2{};
        if (Refused(dir)) {
            this->PlayResetTween({0.0f, 0.0f}, false, nullptr, kSlideSeconds);
            return;
        }
        const platform::Vector2 page = this->_size;
        const platform::Vector2 offset = distance >= (page * kPageShare).Magnitude()
                                             ? platform::Vector2::Scale(page, dir)
                                             : platform::Vector2{};
        const bool isRightDir = end.Magnitude() > _startPos.Magnitude();
        this->PlayResetTween(offset, isRightDir, [this] {
            EventDispatcher::Broadcast<EventsType::OnSellingClick>(int32_t{this->_centerIndex});
        }, kSlideSeconds);
    }

    void OnClick(const platform::PointerEventData& d) {
        const platform::GameObject* pressed = d.PressNode();
        for (TItem* slot : {this->_left, this->_center, this->_right}) {
            if (slot == nullptr || slot->gameObject.Get() != pressed) continue;
            if (std::function<void(int, int)> callback = onClickItem) {
                callback(slot->index, this->_centerIndex);
            }
            return;
        }
    }

    bool _isTop = false;
    bool _isBottom = false;
    // Nothing in the game turns looping on.
    bool _enableLoop = false;
    platform::Vector2 _startPos{0, 0};
};
