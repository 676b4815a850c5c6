/*
 * Sorts a drag into horizontal or vertical and reports it to the callbacks of that axis. The begin
 * handler resets the state, the drag handler decides once, and the end handler closes the axis
 * chosen.
 */
#include "ui/UIDragOrScrollListener.h"

#include <cmath>

namespace {

void Run(const UIDragOrScrollListener::Callback& callback, const platform::PointerEventData& d) {
    if (callback) callback(d);
}

}  // namespace

void UIDragOrScrollListener::OnBeginDrag(platform::PointerEventData& data) {
    _startDragPos = data.position;
    _dragType = Undecided;
    isDraging = true;
}

void UIDragOrScrollListener::OnDrag(platform::PointerEventData& data) {
    switch (_dragType) {
        case Undecided:
            // From (100, 100), a move to (125, 140) is 25 across and 40 up, so it becomes
            // vertical; exactly 30 decides nothing.
            if (std::fabs(data.position.x - _startDragPos.x) > kDecideDistance) {
                _dragType = Horizontal;
                Run(onStartDragX, data);
            } else if (std::fabs(data.position.y - _startDragPos.y) > kDecideDistance) {
                _dragType = Vertical;
                Run(onStartDragY, data);
            }
            break;
        case Horizontal:
            Run(onDragX, data);
            break;
        case Vertical:
            Run(onDragY, data);
            break;
        default:
            break;
    }
}

void UIDragOrScrollListener::OnEndDrag(platform::PointerEventData& data) {
    if (_dragType == Horizontal) Run(onEndDragX, data);
    if (_dragType == Vertical) Run(onEndDragY, data);
    // Reset only after the two tests above, which still need the axis.
    _dragType = Undecided;
    isDraging = false;
}

void UIDragOrScrollListener::OnPointerClick(platform::PointerEventData& data) {
    // The flag is set even for an undecided drag, so a click arriving before OnEndDrag is dropped.
    if (isDraging) return;
    Run(onClick, data);
}
