/*
 * Keeps a window of cell nodes in step with a scroll position over a longer list. Public
 * operations, drags and the late update change the count or the position and then meet in
 * UpdateCells, which measures the layout, clamps the position, moves the content, recycles nodes
 * that left the view and fills those that entered. Geometry is measured afresh each time instead
 * of being cached, so changed settings take effect at the next update. A busy flag spans the
 * update, because callbacks run while the list of visible cells is being rebuilt.
 */
#include "platform/ui/LoopScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

// Float noise of the layout must not bring a line that only touches the view's edge into view.
constexpr float kEdge = 1e-3f;
// Below this speed (content units per second) the inertia stops.
constexpr float kRestSpeed = 1.0f;

// Clears the busy flag even when the fill callback throws.
class BusyScope {
public:
    explicit BusyScope(bool& flag) : _flag(flag) { _flag = true; }
    // Resets to false instead of restoring the earlier value, so scopes on the same flag must not
    // nest; the inner one would unlock the outer.
    ~BusyScope() { _flag = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& _flag;
};

}  // namespace

RectTransform* LoopScrollRect::Viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return GetGameObject().GetRectTransform();
}

Vector2 LoopScrollRect::CellSize() const {
    // Both sides must be positive, or the template's size replaces both: a cell size of (100, 0)
    // does not keep its 100.
    if (_cellSize.x > 0.0f && _cellSize.y > 0.0f) return _cellSize;
    const GameObject* t = _cellTemplate.Get();
    const RectTransform* r = t == nullptr ? nullptr : t->GetRectTransform();
    return r == nullptr ? _cellSize : r->GetRect().Size();
}

void LoopScrollRect::SetUpArrow(ArrowCallback callback) {
    _upArrow = std::move(callback);
    // Differs from both 0 and 1, so NotifyArrows tells the new callback the current state even if
    // the previous one had already heard it.
    _lastUp = -1;
    NotifyArrows();
}

void LoopScrollRect::SetDownArrow(ArrowCallback callback) {
    _downArrow = std::move(callback);
    _lastDown = -1;
    NotifyArrows();
}

void LoopScrollRect::RefillCells(int count) {
    if (!BeginOperation("RefillCells")) return;
    count = std::max(0, count);
    // Must be compared before the new count is stored. An equal count keeps both the position and
    // any running inertia.
    if (count != _count) {
        _scroll = 0.0f;
        _velocity = 0.0f;
    }
    _count = count;
    UpdateCells(true);
}

void LoopScrollRect::UpdateCount(int count) {
    if (!BeginOperation("UpdateCount")) return;
    _count = std::max(0, count);
    UpdateCells(true);
}

void LoopScrollRect::RefreshCells() {
    if (!BeginOperation("RefreshCells")) return;
    UpdateCells(true);
}

void LoopScrollRect::RefreshCell(int cellIndex) {
    if (!BeginOperation("RefreshCell")) return;
    GameObject* node = CellNode(cellIndex);
    if (node == nullptr) return;
    BusyScope busy(_busy);
    Fill(node, cellIndex);
}

void LoopScrollRect::ScrollToCell(int cellIndex) {
    if (!BeginOperation("ScrollToCell")) return;
    if (cellIndex < 0 || cellIndex >= _count) {
        Log::Warning("LoopScrollRect.ScrollToCell: no cell " + std::to_string(cellIndex) + " of " +
                     std::to_string(_count));
        return;
    }
    Geometry g = Measure();
    if (!g.valid) return;
    const int perLine = std::max(1, static_cast<int>(_constraintCount));
    const float padStart = _vertical ? _padding.y : _padding.x;
    _velocity = 0.0f;
    _scroll = padStart + static_cast<float>(cellIndex / perLine) * g.stride;
    UpdateCells(false);
}

void LoopScrollRect::UpdateContentSize() {
    if (!BeginOperation("UpdateContentSize")) return;
    UpdateCells(false);
}

int LoopScrollRect::GetDataIndex(int cellIndex) const {
    // With 5 cells, cell 0 maps to 4 and cell 4 to 0. The index is not range-checked. Filling
    // still passes the cell index, so a callback that wants the reversed order has to convert it
    // here.
    return _reverseDirection ? _count - 1 - cellIndex : cellIndex;
}

void LoopScrollRect::SetScrollPosition(float position) {
    if (!BeginOperation("SetScrollPosition")) return;
    _scroll = position;
    UpdateCells(false);
}

float LoopScrollRect::MaxScrollPosition() const {
    Geometry g = Measure();
    return g.valid ? std::max(0.0f, g.contentLength - g.viewLength) : 0.0f;
}

int LoopScrollRect::FirstVisibleCell() const {
    return _visible.empty() ? -1 : _visible.front().index;
}

GameObject* LoopScrollRect::CellNode(int cellIndex) const {
    for (const Cell& c : _visible) {
        if (c.index == cellIndex) return c.node.Get();
    }
    return nullptr;
}

void LoopScrollRect::OnBeginDrag(PointerEventData& data) {
    EnsureReady();
    bool ok = false;
    float p = PointerAlongAxis(data, ok);
    if (!ok) return;
    _dragging = true;
    _velocity = 0.0f;
    // Later moves are measured from this fixed start, not added step by step, so a drag beyond the
    // end accumulates no error when the clamp cuts it short.
    _dragStartPointer = p;
    _dragStartScroll = _scroll;
}

void LoopScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging) return;
    bool ok = false;
    float p = PointerAlongAxis(data, ok);
    if (!ok) return;
    // Content follows the pointer: up (vertical) or left (horizontal) shows later lines.
    float moved = p - _dragStartPointer;
    // Local y grows upward and local x to the right, hence the opposite signs: 30 units up or 30
    // units left both add 30 to the scroll position.
    SetScrollPosition(_dragStartScroll + (_vertical ? moved : -moved));
}

void LoopScrollRect::OnEndDrag(PointerEventData& data) {
    (void)data;
    _dragging = false;
}

void LoopScrollRect::VisitFields(FieldVisitor& v) {
    v.Reference("content", _content);
    v.Reference("viewport", _viewport);
    v.Reference("cellTemplate", _cellTemplate);
    v.Field("vertical", _vertical);
    v.Field("constraintCount", _constraintCount);
    v.Field("cellSize", _cellSize);
    v.Field("spacing", _spacing);
    v.Field("padding", _padding);
    v.Field("reverseDirection", _reverseDirection);
    v.Field("inertia", _inertia);
    v.Field("decelerationRate", _decelerationRate);
}

void LoopScrollRect::Awake() { EnsureReady(); }

void LoopScrollRect::LateUpdate() {
    // Going on would reach BeginOperation through UpdateContentSize and log a warning for an
    // update nobody asked for.
    if (_busy) return;
    const float dt = Time::UnscaledDeltaTime();
    if (dt > 0.0f) {
        if (_dragging) {
            // Smoothed, so one uneven pointer step does not decide the throw.
            float now = (_scroll - _previousScroll) / dt;
            // A frame of 0.02 s moves the velocity a fifth of the way to the measured speed; from
            // 0.1 s on, the cap makes it take that speed whole instead of overshooting.
            _velocity += (now - _velocity) * std::min(1.0f, dt * 10.0f);
        } else if (_inertia && std::fabs(_velocity) >= kRestSpeed) {
            // The power makes the slowing independent of the frame rate: at a rate of 0.25, two
            // steps of half a second each halve the speed, the same as one step of a second.
            _velocity *= std::pow(std::clamp(_decelerationRate, 0.0f, 1.0f), dt);
            float target = _scroll + _velocity * dt;
            float max = MaxScrollPosition();
            // Reaching either end drops the remaining speed, so there is no bounce.
            if (target <= 0.0f || target >= max) _velocity = 0.0f;
            _scroll = std::clamp(target, 0.0f, max);
        } else {
            _velocity = 0.0f;
        }
    }
    // Also catches a viewport that changed size since the last operation.
    UpdateContentSize();
    // Taken after the update has clamped the position, so the next drag speed reflects how far the
    // content really moved, not how far the pointer did.
    _previousScroll = _scroll;
}

void LoopScrollRect::EnsureReady() {
    // Checked at each operation because the template can be replaced or shown again after waking.
    if (GameObject* t = _cellTemplate.Get(); t != nullptr && t->ActiveSelf()) t->SetActive(false);
}

bool LoopScrollRect::BeginOperation(const char* name) {
    EnsureReady();
    if (_busy) {
        Log::Warning(std::string("LoopScrollRect.") + name +
                     ": ignored, called while the cells are being filled");
        return false;
    }
    return true;
}

// Returns with valid still false when there is no viewport, a cell side is not positive or the
// stride is not positive; callers must test it before using the lengths. Negative spacing is
// accepted as long as the stride stays above zero, since UpdateCells divides by it.
LoopScrollRect::Geometry LoopScrollRect::Measure() const {
    Geometry g;
    const RectTransform* viewport = Viewport();
    if (viewport == nullptr) return g;
    g.cell = CellSize();
    const float along = _vertical ? g.cell.y : g.cell.x;
    const float across = _vertical ? g.cell.x : g.cell.y;
    if (along <= 0.0f || across <= 0.0f) return g;
    g.stride = along + (_vertical ? _spacing.y : _spacing.x);
    g.crossStride = across + (_vertical ? _spacing.x : _spacing.y);
    if (g.stride <= 0.0f) return g;
    const Vector2 view = viewport->GetRect().Size();
    g.viewLength = _vertical ? view.y : view.x;
    const int perLine = std::max(1, static_cast<int>(_constraintCount));
    // Rounds up so a part-filled last line counts: 10 cells at 3 per line make 4 lines.
    g.lines = (_count + perLine - 1) / perLine;
    const float pad = _vertical ? _padding.y : _padding.x;
    // Spacing lies between lines only. With padding 10, 4 lines of 50 and spacing 5, the length is
    // 20 + 200 + 15 = 235. An empty list still has both paddings.
    g.contentLength = 2.0f * pad + static_cast<float>(g.lines) * along +
                      static_cast<float>(std::max(0, g.lines - 1)) * (g.stride - along);
    g.valid = true;
    return g;
}

void LoopScrollRect::ApplyContent(const Geometry& g) {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    if (_vertical) {
        content->SetAnchorMin({0.0f, 1.0f});
        content->SetAnchorMax({1.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        // The anchors stretch across the viewport, so a delta of 0 there means the full width;
        // along the axis they coincide, so the delta is the length itself. The horizontal branch
        // mirrors this.
        content->SetSizeDelta({0.0f, g.contentLength});
        content->SetAnchoredPosition({0.0f, _scroll});
    } else {
        content->SetAnchorMin({0.0f, 0.0f});
        content->SetAnchorMax({0.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        content->SetSizeDelta({g.contentLength, 0.0f});
        content->SetAnchoredPosition({-_scroll, 0.0f});
    }
}

void LoopScrollRect::UpdateCells(bool refill) {
    // Stays set through NotifyArrows at the end, so operations called from an arrow callback
    // during an update are refused too.
    BusyScope busy(_busy);
    Geometry g = Measure();
    // The inner max keeps the upper bound from falling below 0 when the list is shorter than the
    // view, which std::clamp does not allow.
    _scroll = g.valid ? std::clamp(_scroll, 0.0f, std::max(0.0f, g.contentLength - g.viewLength))
                      : 0.0f;
    ApplyContent(g);

    int begin = 0;
    int end = 0;
    if (g.valid && _content && g.viewLength > 0.0f && _count > 0) {
        const float pad = _vertical ? _padding.y : _padding.x;
        const float along = _vertical ? g.cell.y : g.cell.x;
        int first = static_cast<int>(std::floor((_scroll + kEdge - pad - along) / g.stride)) + 1;
        int last =
            static_cast<int>(std::ceil((_scroll + g.viewLength - kEdge - pad) / g.stride)) - 1;
        first = std::max(first, 0);
        last = std::min(last, g.lines - 1);
        if (first <= last) {
            const int perLine = std::max(1, static_cast<int>(_constraintCount));
            begin = first * perLine;
            // The last line may be short: 10 cells at 3 per line end at 10, not 12.
            end = std::min(_count, (last + 1) * perLine);
        }
    }

    // Cells that stay keep their nodes; the others give theirs back first, so they can be
    // handed out again in this same update.
    _scratch.clear();
    for (const Cell& c : _visible) {
        GameObject* node = c.node.Get();
        // A node destroyed elsewhere is dropped here, and its index gets another node in the loop
        // below.
        if (node == nullptr) continue;
        if (c.index >= begin && c.index < end) {
            _scratch.push_back(c);
        } else {
            node->SetActive(false);
            _idle.push_back(c.node);
        }
    }
    _visible.clear();
    size_t kept = 0;
    for (int index = begin; index < end; ++index) {
        // Both sequences rise by index, so one cursor over the kept cells is enough to match them.
        if (kept < _scratch.size() && _scratch[kept].index == index) {
            Cell cell = _scratch[kept++];
            _visible.push_back(cell);
            Place(*cell.node.Get(), index, g);
            if (refill) Fill(cell.node.Get(), index);
            continue;
        }
        GameObject* node = TakeNode();
        // Stopping instead of skipping keeps the visible indexes one unbroken run, which
        // FirstVisibleCell and VisibleCellCount rely on.
        if (node == nullptr) break;
        _visible.push_back({index, node});
        // The node is placed before it is shown, so it does not appear at its former position, and
        // it is active by the time the fill callback runs.
        Place(*node, index, g);
        node->SetActive(true);
        Fill(node, index);
    }
    NotifyArrows();
}

GameObject* LoopScrollRect::TakeNode() {
    // Idle nodes are held weakly and may have been destroyed meanwhile; dead entries are discarded
    // until a live one turns up or a copy has to be made.
    while (!_idle.empty()) {
        WeakRef<GameObject> node = _idle.back();
        _idle.pop_back();
        if (node) return node.Get();
    }
    const GameObject* t = _cellTemplate.Get();
    RectTransform* content = _content.Get();
    if (t == nullptr || content == nullptr) {
        Log::Warning("LoopScrollRect on '" + GetGameObject().Name() +
                     "': no cell template or content, no cells are shown");
        return nullptr;
    }
    GameObject* node = GameObject::Instantiate(*t, &content->GetGameObject());
    ++_created;
    return node;
}

void LoopScrollRect::Place(GameObject& node, int cellIndex, const Geometry& g) const {
    RectTransform* r = node.GetRectTransform();
    if (r == nullptr) return;
    const int perLine = std::max(1, static_cast<int>(_constraintCount));
    const float line = static_cast<float>(cellIndex / perLine);
    const float slot = static_cast<float>(cellIndex % perLine);
    const float left = _padding.x + (_vertical ? slot * g.crossStride : line * g.stride);
    const float top = _padding.y + (_vertical ? line * g.stride : slot * g.crossStride);
    const Vector2 pivot = r->Pivot();
    r->SetAnchorMin({0.0f, 1.0f});
    r->SetAnchorMax({0.0f, 1.0f});
    r->SetSizeDelta(g.cell);
    // Anchored positions refer to the pivot, and y grows upward from the top-left anchor. A 100 by
    // 50 cell with a centred pivot therefore sits at left + 50 and -(top + 25).
    r->SetAnchoredPosition({left + pivot.x * g.cell.x, -(top + (1.0f - pivot.y) * g.cell.y)});
}

void LoopScrollRect::Fill(GameObject* node, int cellIndex) {
    if (_fill) _fill(node, cellIndex);
}

void LoopScrollRect::NotifyArrows() {
    const float max = MaxScrollPosition();
    const int up = _scroll > kEdge ? 1 : 0;
    const int down = _scroll < max - kEdge ? 1 : 0;
    if (_upArrow && up != _lastUp) {
        // Recorded before the call, so a callback that leads back here does not hear the same
        // state twice.
        _lastUp = up;
        _upArrow(up == 1);
    }
    if (_downArrow && down != _lastDown) {
        _lastDown = down;
        _downArrow(down == 1);
    }
}

float LoopScrollRect::PointerAlongAxis(const PointerEventData& data, bool& ok) const {
    const RectTransform* viewport = Viewport();
    ok = false;
    if (viewport == nullptr) return 0.0f;
    const Canvas* canvas = Canvas::Of(GetGameObject());
    const Camera* camera = canvas == nullptr ? nullptr : canvas->EventCamera();
    Vector2 local;
    // Measuring in the viewport's own space gives drag distances in its local units instead of
    // screen pixels. The caller must check ok before using the result.
    ok = RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, data.position, camera,
                                                                  local);
    return _vertical ? local.y : local.x;
}

}  // namespace platform
