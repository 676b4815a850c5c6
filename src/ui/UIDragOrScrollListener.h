// A drag that decides once, after moving more than 30 screen units from where it began, whether
// it is horizontal or vertical (x is tested first, so a diagonal move past both is horizontal),
// and from then on reports only along that axis. The move that decides starts the drag along
// its axis and is not reported as a drag step. A drag that never decides reports nothing, not
// even at its end. A click is reported only when no drag is running.
//
// Its owner sets the callbacks directly (there is no Get); a null one is skipped.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandlers.h"

class UIDragOrScrollListener : public platform::Behaviour,
                               public platform::IBeginDragHandler,
                               public platform::IDragHandler,
                               public platform::IEndDragHandler,
                               public platform::IPointerClickHandler {
public:
    using Callback = std::function<void(const platform::PointerEventData&)>;

    static constexpr float kDecideDistance = 30.0f;

    Callback onClick;
    Callback onStartDragX;
    Callback onDragX;
    Callback onEndDragX;
    Callback onStartDragY;
    Callback onDragY;
    Callback onEndDragY;

    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;
    void OnPointerClick(platform::PointerEventData& data) override;

private:
    enum DragType : int32_t { Undecided = 0, Horizontal = 1, Vertical = 2 };

    bool isDraging = false;
    platform::Vector2 _startDragPos;
    int32_t _dragType = Undecided;
};
