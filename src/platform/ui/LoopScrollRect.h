// A scroll view that makes only the cells in view and hands their nodes out again as the player
// scrolls: the control behind the game's long lists.
//
// Structure: the control's node is the scroll view. `viewport` (its own node when unset) is the
// window, normally with a RectMask2D so nothing outside it is drawn or hit; `content`, a child of
// the viewport, is what moves and holds the cells; `cellTemplate` is the node copied for each
// cell node made (the control hides it when it wakes and at every operation).
//
// Layout: cells go in lines of `constraintCount` across the scroll axis; lines follow each other
// along it, top to bottom when `vertical`, else left to right, with `padding` (x: left and right,
// y: top and bottom) round them and `spacing` between. A cell is `cellSize`, or the template's
// size when that is zero. The control owns the content's anchors, size and position (the scroll
// position 0 shows the start of the list) and places each cell node by its anchors and pivot.
//
// Cells: whenever the cells in view change (an operation below, a drag, the inertia, a resize of
// the viewport seen at the late update), the cells that left the view are hidden and kept, and
// each cell that came into view takes a kept node, or a new copy of the template, and the fill
// callback runs with that node and the cell's index. A node therefore shows different indexes
// over time: the callback must redraw all it shows. Cells still in view are not filled again
// except by the refill operations.
//
// Scrolling: a drag moves the content along the axis, clamped to the list; with `inertia` the
// content keeps the drag's speed after the release and slows by `decelerationRate` per second.
// The scroll position is in the content's units: 0 at the start, MaxScrollPosition at the end.
//
// Arrows: the up-arrow notification hears whether the list can scroll back toward its start,
// the down-arrow notification whether it can scroll on toward its end; each hears the current
// state when it is set and then every change.
//
// Main thread only. An operation called from inside the fill callback is logged and ignored.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class LoopScrollRect : public Behaviour,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    using FillCallback = Delegate<GameObject*, int>;
    using ArrowCallback = std::function<void(bool)>;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The viewport's rectangle: the set one, else the control's own.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    GameObject* CellTemplate() const { return _cellTemplate.Get(); }
    void SetCellTemplate(GameObject* node) { _cellTemplate = node; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { _constraintCount = count; }
    Vector2 CellSize() const;
    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }
    Vector2 Padding() const { return _padding; }
    void SetPadding(Vector2 padding) { _padding = padding; }
    bool ReverseDirection() const { return _reverseDirection; }
    void SetReverseDirection(bool reverse) { _reverseDirection = reverse; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    // The one fill callback; setting another replaces it.
    void SetFillCallback(FillCallback callback) { _fill = std::move(callback); }
    const FillCallback& GetFillCallback() const { return _fill; }
    void SetUpArrow(ArrowCallback callback);
    void SetDownArrow(ArrowCallback callback);

    // Shows count cells (a negative count shows none): sizes the content and fills every cell in
    // view. When count differs from the count shown before, the list returns to its start.
    void RefillCells(int count);
    // The same, keeping the scroll position (clamped to the new length).
    void UpdateCount(int count);
    // Fills every cell in view again.
    void RefreshCells();
    // Fills that cell again when it is in view.
    void RefreshCell(int cellIndex);
    // Scrolls so that the line of that cell starts the view, as far as the list allows; stops
    // the inertia. An index outside the list is logged and ignored.
    void ScrollToCell(int cellIndex);
    // Sizes the content for the current count and viewport again and updates the cells in view.
    void UpdateContentSize();
    // The data index a cell shows: the cell index, or count - 1 - index when reversed.
    int GetDataIndex(int cellIndex) const;

    int TotalCount() const { return _count; }
    float ScrollPosition() const { return _scroll; }
    void SetScrollPosition(float position);
    float MaxScrollPosition() const;
    // The cells in view: [FirstVisibleCell, FirstVisibleCell + VisibleCellCount).
    int FirstVisibleCell() const;
    int VisibleCellCount() const { return static_cast<int>(_visible.size()); }
    // The node showing a cell, or null when the cell is not in view.
    GameObject* CellNode(int cellIndex) const;
    // Cell nodes made from the template so far.
    int CreatedCellCount() const { return _created; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    bool NeedsRectTransform() const override { return true; }
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Cell {
        int index;
        WeakRef<GameObject> node;
    };
    struct Geometry {
        bool valid = false;
        Vector2 cell;
        float stride = 0.0f;      // one line along the axis, spacing included
        float crossStride = 0.0f;
        float viewLength = 0.0f;
        float contentLength = 0.0f;
        int lines = 0;
    };

    void EnsureReady();
    bool BeginOperation(const char* name);
    Geometry Measure() const;
    void ApplyContent(const Geometry& g);
    // Brings the cells in view up to date; refill also fills the cells that stay.
    void UpdateCells(bool refill);
    GameObject* TakeNode();
    void Place(GameObject& node, int cellIndex, const Geometry& g) const;
    void Fill(GameObject* node, int cellIndex);
    void NotifyArrows();
    float PointerAlongAxis(const PointerEventData& data, bool& ok) const;

    WeakRef<RectTransform> _content;
    WeakRef<RectTransform> _viewport;
    WeakRef<GameObject> _cellTemplate;
    bool _vertical = true;
    int32_t _constraintCount = 1;
    Vector2 _cellSize{0.0f, 0.0f};
    Vector2 _spacing{0.0f, 0.0f};
    Vector2 _padding{0.0f, 0.0f};
    bool _reverseDirection = false;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    FillCallback _fill;
    ArrowCallback _upArrow;
    ArrowCallback _downArrow;
    int _lastUp = -1;  // -1: not told yet
    int _lastDown = -1;

    bool _busy = false;
    int _count = 0;
    float _scroll = 0.0f;
    int _created = 0;
    std::vector<Cell> _visible;  // by increasing index
    std::vector<Cell> _scratch;
    std::vector<WeakRef<GameObject>> _idle;

    bool _dragging = false;
    float _dragStartPointer = 0.0f;
    float _dragStartScroll = 0.0f;
    float _velocity = 0.0f;
    float _previousScroll = 0.0f;
};

}  // namespace platform
