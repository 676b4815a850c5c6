/*
 * Turns injected pointer positions, presses and releases into calls on the handlers of scene
 * nodes, with all progress kept in one shared EventState. Presses and moves go through Track,
 * which updates the position, raycasts the drawing list and settles hover; the later steps use the
 * hit it recorded. A press picks the nodes that will get up, click and drag, moves feed
 * ProcessDrag while the press lasts, and a release sends the closing events and forgets those
 * nodes. Text and keys bypass this and go to the selected node.
 */
#include "platform/ui/EventSystem.h"

#include <exception>
#include <functional>

#include "platform/base/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UIDrawList.h"

namespace platform {
namespace {

constexpr double kMultiClickSeconds = 0.3;

// Nodes are remembered between events as WeakRefs, so one destroyed in the meantime reads as null.
// The candidates and results vectors are scratch buffers reused from one raycast to the next.
struct EventState {
    PointerEventData data;
    bool pressed = false;
    std::vector<WeakRef<GameObject>> hovered;
    WeakRef<GameObject> selected;
    float dragThreshold = 10.0f;
    std::vector<size_t> candidates;
    std::vector<RaycastResult> results;
};

EventState& State() {
    static EventState state;
    return state;
}

bool ShouldSend(const Component* c) { return c != nullptr && c->IsActiveAndEnabled(); }

template <typename Handler>
bool Handles(const GameObject& node) {
    std::vector<Handler*> handlers;
    node.GetComponents(handlers);
    for (Handler* h : handlers) {
        // The cast goes from the handler interface across to Component, where the enabled state
        // lives; a handler that is no Component gives null and is skipped.
        if (ShouldSend(dynamic_cast<Component*>(h))) return true;
    }
    return false;
}

template <typename Handler>
GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* n = start; n != nullptr; n = n->Parent()) {
        if (Handles<Handler>(*n)) return n;
    }
    return nullptr;
}

// Runs the call on every handler on the node; false when none took it. Handlers may destroy
// nodes or components: each is checked before its call.
template <typename Handler>
bool Execute(GameObject* node, const std::function<void(Handler&)>& call) {
    if (node == nullptr) return false;
    std::vector<Handler*> handlers;
    node->GetComponents(handlers);
    std::vector<WeakRef<Component>> alive;
    // The raw handler pointers are collected once, so each needs a WeakRef beside it to tell
    // whether an earlier handler destroyed it. Components added during the calls do not get this
    // event.
    for (Handler* h : handlers) alive.emplace_back(dynamic_cast<Component*>(h));
    bool any = false;
    for (size_t i = 0; i < handlers.size(); ++i) {
        Component* c = alive[i].Get();
        if (!ShouldSend(c)) continue;
        // Set before the call, so a handler that throws still counts as having taken the event.
        any = true;
        try {
            call(*handlers[i]);
        } catch (const std::exception& e) {
            Log::Exception("pointer event", e);
        } catch (...) {
            Log::UnknownException("pointer event");
        }
    }
    return any;
}

// The node that handled it; read the result through the WeakRef, handlers may destroy it.
template <typename Handler>
WeakRef<GameObject> ExecuteHierarchy(GameObject* start, const std::function<void(Handler&)>& call) {
    // Only the nearest node with an enabled handler gets the event; it does not travel on to
    // ancestors.
    WeakRef<GameObject> node(GetEventHandler<Handler>(start));
    Execute<Handler>(node.Get(), call);
    return node;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* node) {
    for (const GameObject* n = node; n != nullptr; n = n->Parent()) {
        if (n == ancestor) return true;
    }
    return false;
}

void UpdateHover(GameObject* newEnter) {
    EventState& s = State();
    PointerEventData& d = s.data;
    GameObject* old = d.pointerEnter.Get();
    // A null target is still processed: the entered node may be gone while its ancestors remain in
    // the hovered list and are owed their exit.
    if (old == newEnter && newEnter != nullptr) return;
    // The first ancestor of the new node that is also hovered stays hovered.
    GameObject* common = nullptr;
    // With A > B > C hovered and the pointer moving to D, another child of B, the search from D
    // stops at B. C then exits, D enters, and A and B hear nothing.
    for (GameObject* n = newEnter; n != nullptr && common == nullptr; n = n->Parent()) {
        for (const auto& h : s.hovered) {
            if (h.Get() == n) common = n;
        }
    }
    std::vector<WeakRef<GameObject>> leaving;
    std::vector<WeakRef<GameObject>> staying;
    for (const auto& h : s.hovered) {
        GameObject* n = h.Get();
        if (n == nullptr) continue;
        if (common != nullptr && IsAncestorOrSelf(n, common)) {
            staying.push_back(h);
        } else {
            leaving.push_back(h);
        }
    }
    // Handlers may destroy nodes: take both paths as WeakRefs before any of them runs.
    std::vector<WeakRef<GameObject>> entering;
    for (GameObject* n = newEnter; n != nullptr && n != common; n = n->Parent()) {
        entering.emplace_back(n);
    }
    // The new state is in place before any handler runs, so exit handlers no longer find the
    // leaving nodes in it.
    s.hovered = staying;
    d.pointerEnter = newEnter;
    for (const auto& h : leaving) {
        Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
    }
    for (const auto& n : entering) {
        if (!n) continue;
        s.hovered.push_back(n);
        Execute<IPointerEnterHandler>(n.Get(),
                                      [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
    }
}

// Position and delta are updated before the raycast and hover, because enter and exit handlers
// receive the same event data.
void Track(Vector2 position) {
    EventState& s = State();
    PointerEventData& d = s.data;
    d.delta = position - d.position;
    d.position = position;
    Input::ReportMousePosition(position);
    // RaycastAll appends, so hits from the previous position must be removed first.
    s.results.clear();
    EventSystem::RaycastAll(position, s.results);
    d.pointerCurrentRaycast = s.results.empty() ? RaycastResult{} : s.results.front();
    UpdateHover(d.CurrentNode());
}

void ProcessDrag() {
    EventState& s = State();
    PointerEventData& d = s.data;
    GameObject* drag = d.pointerDrag.Get();
    if (drag == nullptr) return;
    // The distance is measured from the press point, not from the last move. With a threshold of
    // 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10 pixels away, and that
    // same move also sends the first drag event.
    if (!d.dragging && (d.position - d.pressPosition).Magnitude() >= s.dragThreshold) {
        d.dragging = true;
        d.eligibleForClick = false;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Read after the begin handlers because they may destroy nodes. Clearing the press below
        // keeps the release from sending this node a second up.
        GameObject* press = d.pointerPress.Get();
        if (press != nullptr && press != d.pointerDrag.Get()) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    if (d.dragging && (d.delta.x != 0.0f || d.delta.y != 0.0f)) {
        // Fetched again rather than using the local pointer, which may dangle once the begin
        // handlers have run.
        Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

// Whether the point hits the item, as hit-testing defines it (EventSystem.h); adds the hit.
void TestItem(const UIDrawItem& item, size_t i, Vector2 screenPosition,
              std::vector<RaycastResult>& results) {
    if (!item.graphic->RaycastTarget() || item.canvas == nullptr) return;
    if (item.clipped && !item.clipRect.Contains(screenPosition)) return;
    const auto* raycaster = item.canvas->GetGameObject().GetComponent<GraphicRaycaster>();
    if (raycaster == nullptr || !raycaster->IsActiveAndEnabled()) return;
    if (raycaster->IgnoreReversedGraphics()) {
        // Without a camera the view direction is taken as +Z. A graphic turned 180 degrees about Y
        // faces -Z, the dot product is -1 and the hit is dropped; an edge-on graphic at 0 is
        // dropped too.
        Vector3 view = item.camera ? item.camera->Forward() : Vector3(0.0f, 0.0f, 1.0f);
        Vector3 facing = item.worldRotation * Vector3(0.0f, 0.0f, 1.0f);
        if (Vector3::Dot(view, facing) <= 0.0f) return;
    }
    Vector2 local;
    if (!UIDrawList::ScreenPointToLocal(item, screenPosition, local)) return;
    if (!item.rect.Contains(local)) return;
    RaycastResult r;
    r.gameObject = &item.graphic->GetGameObject();
    r.graphic = item.graphic;
    // Takes the local hit point back to world space: scale first, then rotation, then translation.
    r.worldPosition =
        item.worldPosition + item.worldRotation * Vector3::Scale(item.worldScale, Vector3(local));
    r.screenPosition = screenPosition;
    r.sortingOrder = item.sortingOrder;
    // The depth is the item's index in the drawing list.
    r.depth = static_cast<int>(i);
    results.push_back(r);
}

}  // namespace

// Hits are appended in the order ItemsAt lists the candidates, and callers treat the first as the
// topmost.
void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    EventState& s = State();
    UIDrawList::ItemsAt(screenPosition, s.candidates);
    const std::vector<UIDrawItem>& items = UIDrawList::Current();
    for (size_t i : s.candidates) TestItem(items[i], i, screenPosition, results);
}

void EventSystem::RaycastEveryTarget(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    const std::vector<UIDrawItem>& items = UIDrawList::Current();
    // Counts down from the last item to index 0; the test before the decrement keeps the unsigned
    // index from wrapping on an empty list.
    for (size_t i = items.size(); i-- > 0;) TestItem(items[i], i, screenPosition, results);
}

GameObject* EventSystem::Raycast(Vector2 screenPosition) {
    std::vector<RaycastResult> results;
    RaycastAll(screenPosition, results);
    return results.empty() ? nullptr : results.front().gameObject.Get();
}

void EventSystem::InjectPress(Vector2 position) {
    EventState& s = State();
    // A second press without a release first ends the earlier one where the pointer last was, so
    // that its node still gets its up.
    if (s.pressed) InjectRelease(s.data.position);
    PointerEventData& d = s.data;
    Track(position);
    Input::ReportMouseButton(0, true);
    // The jump to the press point is not a movement of this press, so down handlers see no delta.
    d.delta = Vector2::Zero();
    d.dragging = false;
    d.eligibleForClick = true;
    d.pressPosition = position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // Handlers may destroy nodes: everything read after one ran goes through a WeakRef.
    WeakRef<GameObject> hit(d.CurrentNode());
    WeakRef<GameObject> previous = d.pointerPress;

    // Runs before the down handlers. Pressing inside the node that is already selected keeps the
    // selection, so it gets no needless deselect and select.
    if (GetEventHandler<ISelectHandler>(hit.Get()) != s.selected.Get()) SetSelected(nullptr);

    WeakRef<GameObject> press = ExecuteHierarchy<IPointerDownHandler>(
        hit.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Also reached when a down handler destroyed the node that took the press.
    if (!press) press = GetEventHandler<IPointerClickHandler>(hit.Get());
    double now = Time::UnscaledTime();
    if (press && press == previous && now - d.clickTime < kMultiClickSeconds) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = press;
    d.rawPointerPress = hit;
    d.pointerDrag = GetEventHandler<IDragHandler>(hit.Get());
    s.pressed = true;
}

void EventSystem::InjectMove(Vector2 position) {
    EventState& s = State();
    Track(position);
    if (s.pressed) ProcessDrag();
}

void EventSystem::InjectRelease(Vector2 position) {
    EventState& s = State();
    if (!s.pressed) {
        // A release without a press counts as a plain move: hover is updated, but no up or click
        // is sent.
        InjectMove(position);
        return;
    }
    PointerEventData& d = s.data;
    // The last stretch is handled as a move while the press is still on, so it can begin or
    // continue a drag before the closing events.
    if (position != d.position) InjectMove(position);
    Input::ReportMouseButton(0, false);
    s.pressed = false;
    WeakRef<GameObject> hit(d.CurrentNode());
    WeakRef<GameObject> press = d.pointerPress;
    Execute<IPointerUpHandler>(press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Pressing a button's label and releasing on its background still clicks, as both lead to the
    // button. A node that took the press only through a down handler gets no click, and neither
    // does a click handler above it. The null check matters because a destroyed node and a missing
    // handler would compare equal.
    if (press && d.eligibleForClick &&
        GetEventHandler<IPointerClickHandler>(hit.Get()) == press.Get()) {
        Execute<IPointerClickHandler>(press.Get(),
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) {
        ExecuteHierarchy<IDropHandler>(hit.Get(), [&](IDropHandler& h) { h.OnDrop(d); });
        Execute<IEndDragHandler>(d.pointerDrag.Get(),
                                 [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // Cleared only now, so that the up, click, drop and end-drag handlers can still read the press
    // and drag nodes from the event data.
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
}

void EventSystem::InjectLeave() {
    EventState& s = State();
    if (s.pressed) InjectRelease(s.data.position);
    s.data.pointerCurrentRaycast = RaycastResult{};
    // With no new node there is no common ancestor, so the whole hovered path gets its exit.
    UpdateHover(nullptr);
}

void EventSystem::InjectText(std::string_view utf8) {
    Execute<ITextInputHandler>(State().selected.Get(),
                               [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::InjectKey(KeyCode key) {
    Execute<ITextInputHandler>(State().selected.Get(),
                               [&](ITextInputHandler& h) { h.OnKeyInput(key); });
}

bool EventSystem::IsPointerPressed() { return State().pressed; }
const PointerEventData& EventSystem::Pointer() { return State().data; }
GameObject* EventSystem::CurrentSelected() { return State().selected.Get(); }

void EventSystem::SetSelected(GameObject* node) {
    EventState& s = State();
    GameObject* old = s.selected.Get();
    if (old == node) return;
    // The selection is empty while deselect handlers run and already holds the new node when
    // select handlers run.
    s.selected = nullptr;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    s.selected = node;
    Execute<ISelectHandler>(node, [](ISelectHandler& h) { h.OnSelect(); });
}

float EventSystem::DragThreshold() { return State().dragThreshold; }
void EventSystem::SetDragThreshold(float pixels) {
    // A negative threshold becomes 0, at which the first move after a press begins a drag.
    State().dragThreshold = pixels < 0 ? 0 : pixels;
}

// Drops press, hover and selection without sending up, exit or deselect events.
void EventSystem::ResetForTests() {
    EventState& s = State();
    s.data = PointerEventData{};
    s.pressed = false;
    s.hovered.clear();
    s.selected = nullptr;
    s.dragThreshold = 10.0f;
}

}  // namespace platform
