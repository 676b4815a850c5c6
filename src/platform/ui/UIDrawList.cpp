/*
 * Keeps one list of drawable items per root canvas and merges them into a single list ordered back
 * to front. Current() pairs the lists with the present roots, refills those that were marked or
 * whose surroundings moved, and merges again only if something changed. A refill walks the canvas
 * tree once, carrying placement, clip and batch downwards and noting the items and screen bounds
 * of each active node's subtree. ItemsAt uses those bounds to pass over whole subtrees. Everything
 * is kept in one static state shared by these calls.
 */
#include "platform/ui/UIDrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeChanges.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"

namespace platform {
namespace {

// A node's placement in the world, worked out from its parent's on the way down the tree. The
// rectangle is in the node's own space, with the pivot at the origin.
struct Placement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    Rect rect;  // the node's own rectangle (zero size for a plain node)
};

// One subtree of a root canvas for hit-testing: the items of its node, where the next subtree
// after it starts, and the screen bounds of every item in it.
struct Span {
    // ownFirst and ownEnd bound a half-open range in CanvasList::items, while skipTo is an index
    // into CanvasList::spans.
    uint32_t ownFirst = 0;
    uint32_t ownEnd = 0;
    uint32_t skipTo = 0;
    // False while the subtree has listed no item; the bounds then mean nothing and must not be
    // joined or tested.
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// What one root canvas lists, kept until something in it changes. Items are in traversal order
// with the canvas's own batch of each (0 is the root's, then nested canvases that override
// sorting), as a walk over every canvas would make them.
struct CanvasList {
    WeakRef<Canvas> canvas;
    // A new list starts stale, so the pass that creates it also fills it.
    bool stale = true;
    std::vector<UIDrawItem> items;
    // Runs parallel to items; each entry is an index into batchOrders.
    std::vector<size_t> itemBatch;
    std::vector<int> batchOrders;
    std::vector<size_t> finalIndex;  // where each item went in the whole list
    std::vector<Span> spans;
    // What the list depends on from outside the canvas's tree: where the canvas node is (its
    // parents may move it) and how its camera sees it.
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    Rect rect;
    WeakRef<Camera> camera;
    Vector3 cameraPosition;
    Quaternion cameraRotation;
    float cameraSize = 0.0f;
    int screenWidth = 0;
    int screenHeight = 0;
};

// One batch of the merged list. The offset begins as the batch's first place there and moves on by
// one with each item placed.
struct GlobalBatch {
    int sortingOrder;
    size_t list;
    size_t count = 0;
    size_t offset = 0;
};

struct DrawState {
    std::vector<CanvasList> lists;  // one per root canvas, in the root canvases' order
    std::vector<CanvasList> spare;
    std::vector<UIDrawItem> all;
    std::vector<GlobalBatch> batches;
    std::vector<size_t> batchOrder;
    // Where each list's batches start in batches: batch b of list l is batches[listBase[l] + b].
    std::vector<size_t> listBase;
    std::vector<GameObject*> marked;
    std::vector<Component*> parts;  // scratch for one node
    // False until the first merge, so that one runs even when no list has changed.
    bool merged = false;
};

DrawState& State() {
    static DrawState state;
    return state;
}

// Most of the UI is not turned: the identity leaves a point as it is (up to the sign of a zero),
// without the two cross products.
Vector3 Turn(const Quaternion& q, Vector3 v) {
    return q == Quaternion::Identity() ? v : q * v;
}

// Composes a node's world placement from its parent's without asking the transform for world
// values. The parent's placement must therefore already be final.
Placement Child(const Placement& parent, const Transform& t) {
    Placement p;
    Vector3 local;
    // A UI node's transform is its rectangle (GameObject keeps the two the same).
    if (const RectTransform* rect = t.GetGameObject().GetRectTransform()) {
        Vector2 size = rect->SizeIn(parent.rect.Size());
        Vector2 pivot = rect->Pivot();
        Vector2 anchored = rect->AnchorReferenceIn(parent.rect) + rect->AnchoredPosition();
        local = {anchored.x, anchored.y, rect->AnchoredPosition3D().z};
        // The rectangle is set around the pivot: a size of 100 x 40 with pivot (0.5, 0) gives x
        // -50, y 0, width 100, height 40.
        p.rect = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
    } else {
        local = t.LocalPosition();
    }
    // The local offset is in the parent's space, so it is scaled first, then turned, then moved.
    p.position = parent.position + Turn(parent.rotation, Vector3::Scale(parent.scale, local));
    p.rotation = parent.rotation * t.LocalRotation();
    p.scale = Vector3::Scale(parent.scale, t.LocalScale());
    return p;
}

// The camera's mapping is taken once per pass (null: world units are screen pixels).
using ScreenMap = Camera::ScreenMapping;

Vector2 ToScreen(const ScreenMap* map, Vector3 world) {
    return map ? map->Map(world).XY() : world.XY();
}

void ScreenCorners(const Placement& placement, const ScreenMap* camera,
                   std::array<Vector2, 4>& out) {
    const Rect& r = placement.rect;
    Vector3 corners[4] = {{r.x, r.y, 0}, {r.x, r.YMax(), 0}, {r.XMax(), r.YMax(), 0},
                          {r.XMax(), r.y, 0}};
    for (int i = 0; i < 4; ++i) {
        Vector3 world = placement.position +
                        Turn(placement.rotation, Vector3::Scale(placement.scale, corners[i]));
        out[static_cast<size_t>(i)] = ToScreen(camera, world);
    }
}

// What the masks above a node leave visible.
struct Clip {
    bool active = false;
    Rect rect;
};

// Reduces the mask to the upright box around its screen corners and intersects that with the outer
// clip. A turned mask thus clips to its bounding box, not to its slanted edges.
Clip Narrow(const Clip& outer, const Placement& placement, const ScreenMap* camera) {
    std::array<Vector2, 4> c;
    ScreenCorners(placement, camera, c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    if (outer.active) {
        x0 = std::max(x0, outer.rect.x);
        y0 = std::max(y0, outer.rect.y);
        x1 = std::min(x1, outer.rect.XMax());
        y1 = std::min(y1, outer.rect.YMax());
    }
    // Masks that do not overlap give an empty clip that is still active. With an outer clip over x
    // 0 to 100 and a mask over 150 to 200, x0 is 150 and x1 is 100, so the width becomes 0 instead
    // of -50.
    return {true, Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0))};
}

void Grow(Span& span, const std::array<Vector2, 4>& corners) {
    for (const Vector2& p : corners) {
        // The first point sets the bounds; growing from the initial zeros would stretch them to
        // the screen's origin.
        if (!span.any) {
            span.x0 = span.x1 = p.x;
            span.y0 = span.y1 = p.y;
            span.any = true;
            continue;
        }
        span.x0 = std::min(span.x0, p.x);
        span.x1 = std::max(span.x1, p.x);
        span.y0 = std::min(span.y0, p.y);
        span.y1 = std::max(span.y1, p.y);
    }
}

void Join(Span& span, const Span& inner) {
    if (!inner.any) return;
    // Two opposite corners carry the whole box; they are repeated only to fill the four places
    // Grow takes.
    Grow(span, {Vector2(inner.x0, inner.y0), Vector2(inner.x1, inner.y1),
                Vector2(inner.x0, inner.y0), Vector2(inner.x1, inner.y1)});
}

// Lists a node's graphics, then its children, depth first. The clip, batch and canvas are passed
// by value, so what one subtree changes does not reach its siblings.
void Visit(const GameObject& node, const Placement& placement, size_t batch, Camera* camera,
           const ScreenMap* map, Canvas* canvas, Clip clip, CanvasList& b,
           std::vector<Component*>& parts) {
    // An inactive node adds no span at all, which is why the parent checks that one was added
    // before joining it.
    if (!node.ActiveInHierarchy()) return;
    if (const auto* mask = node.GetComponent<RectMask2D>(); mask != nullptr && mask->Enabled()) {
        // Narrowed before the node's graphics are listed, so a mask also clips graphics on its own
        // node.
        clip = Narrow(clip, placement, map);
    }
    if (Canvas* own = node.GetComponent<Canvas>(); own != nullptr && own->Enabled()) {
        // The canvas is still null on the root node, whose batch 0 Refill has already added. A
        // nested canvas that does not override sorting stays in the batch around it but still
        // becomes its items' canvas.
        if (own->OverrideSorting() && canvas != nullptr) {
            b.batchOrders.push_back(own->SortingOrder());
            batch = b.batchOrders.size() - 1;
        }
        canvas = own;
    }
    // An index rather than a reference, because the recursion appends to spans and may move them.
    // The place is reserved now so that a parent comes before its children.
    size_t me = b.spans.size();
    b.spans.emplace_back();
    Span span;
    span.ownFirst = static_cast<uint32_t>(b.items.size());
    // The scratch vector is shared by the whole walk. That works because the node is done with it
    // before the first child is visited.
    parts.clear();
    node.GetComponents(parts);
    for (Component* part : parts) {
        Graphic* g = part->AsGraphic();
        if (g == nullptr || !g->Enabled()) continue;
        UIDrawItem item;
        item.graphic = g;
        item.canvas = canvas;
        item.sortingOrder = b.batchOrders[batch];
        item.camera = camera;
        item.worldPosition = placement.position;
        item.worldRotation = placement.rotation;
        item.worldScale = placement.scale;
        item.rect = placement.rect;
        ScreenCorners(placement, map, item.screenCorners);
        item.clipped = clip.active;
        item.clipRect = clip.rect;
        Grow(span, item.screenCorners);
        b.items.push_back(item);
        b.itemBatch.push_back(batch);
    }
    span.ownEnd = static_cast<uint32_t>(b.items.size());
    for (const auto& child : node.Children()) {
        size_t at = b.spans.size();
        Visit(*child, Child(placement, child->GetTransform()), batch, camera, map, canvas, clip, b,
              parts);
        if (at < b.spans.size()) Join(span, b.spans[at]);
    }
    // Everything added since this node's own span belongs to its subtree. A node at 4 with two
    // leaf children at 5 and 6 gets skipTo 7, and the leaves get 6 and 7.
    span.skipTo = static_cast<uint32_t>(b.spans.size());
    b.spans[me] = span;
}

// Takes the root's placement for the walk and records the same values in the list, where Moved
// compares them later. An outside input that affects the list has to be handled in both functions.
Camera* Snapshot(Canvas& c, CanvasList& b, Placement& p) {
    const Transform& t = c.GetTransform();
    p.position = t.Position();
    p.rotation = t.Rotation();
    p.scale = t.LossyScale();
    if (const RectTransform* rect = c.GetGameObject().GetRectTransform()) p.rect = rect->GetRect();
    Camera* camera = c.EventCamera();
    b.position = p.position;
    b.rotation = p.rotation;
    b.scale = p.scale;
    b.rect = p.rect;
    b.camera = camera;
    if (camera != nullptr) {
        b.cameraPosition = camera->GetTransform().Position();
        b.cameraRotation = camera->GetTransform().Rotation();
        b.cameraSize = camera->OrthographicSize();
    }
    b.screenWidth = Screen::Width();
    b.screenHeight = Screen::Height();
    return camera;
}

// Finds changes that come from outside the canvas's tree. The comparisons are direct, with no
// tolerance of their own.
bool Moved(Canvas& c, const CanvasList& b) {
    const Transform& t = c.GetTransform();
    const RectTransform* rect = c.GetGameObject().GetRectTransform();
    Camera* camera = c.EventCamera();
    if (b.position != t.Position() || b.rotation != t.Rotation() || b.scale != t.LossyScale() ||
        b.rect != (rect ? rect->GetRect() : Rect()) || b.camera.Get() != camera ||
        b.screenWidth != Screen::Width() || b.screenHeight != Screen::Height()) {
        return true;
    }
    // A different camera has already returned true above, so the stored camera values belong to
    // this one. Without a camera they are not looked at.
    return camera != nullptr && (b.cameraPosition != camera->GetTransform().Position() ||
                                 b.cameraRotation != camera->GetTransform().Rotation() ||
                                 b.cameraSize != camera->OrthographicSize());
}

// Rebuilds the list from nothing, reusing the vectors' storage. The finalIndex entries fit the new
// items only after the next Merge.
void Refill(Canvas& c, CanvasList& b, std::vector<Component*>& parts) {
    b.items.clear();
    b.itemBatch.clear();
    b.batchOrders.clear();
    b.spans.clear();
    Placement p;
    Camera* camera = Snapshot(c, b, p);
    // Batch 0 must exist before the walk, which reads the batch's order for every item.
    b.batchOrders.push_back(c.SortingOrder());
    std::optional<ScreenMap> map;
    if (camera != nullptr) map = camera->WorldToScreenMapping();
    Visit(c.GetGameObject(), p, 0, camera, map ? &*map : nullptr, nullptr, Clip{}, b, parts);
    b.stale = false;
}

// The topmost enabled canvas above the node or on it: the root whose list the change is in.
Canvas* TopCanvas(const GameObject& node) {
    Canvas* top = nullptr;
    // Does not stop at the first canvas found, since a nested canvas has its items in the list of
    // the root above it.
    for (const GameObject* n = &node; n != nullptr; n = n->Parent()) {
        Canvas* c = n->GetComponent<Canvas>();
        if (c != nullptr && c->Enabled()) top = c;
    }
    return top;
}

// Lines the lists up with the root canvases, keeping the list of every canvas still a root.
bool MatchRoots(DrawState& s, const std::vector<Canvas*>& roots) {
    bool same = s.lists.size() == roots.size();
    for (size_t i = 0; same && i < roots.size(); ++i) same = s.lists[i].canvas.Get() == roots[i];
    if (same) return false;
    std::vector<CanvasList> old = std::move(s.lists);
    s.lists.clear();
    for (Canvas* c : roots) {
        auto it = std::find_if(old.begin(), old.end(),
                               [c](const CanvasList& l) { return l.canvas.Get() == c; });
        if (it != old.end()) {
            s.lists.push_back(std::move(*it));
        } else {
            s.lists.emplace_back();
            s.lists.back().canvas = c;
        }
    }
    return true;
}

// Places all items by counting: sort the batches, count their items, turn the counts into starting
// offsets, then copy each item to its batch's next free place.
void Merge(DrawState& s) {
    s.batches.clear();
    s.listBase.clear();
    size_t total = 0;
    for (size_t l = 0; l < s.lists.size(); ++l) {
        s.listBase.push_back(s.batches.size());
        for (int order : s.lists[l].batchOrders) s.batches.push_back({order, l});
        total += s.lists[l].items.size();
    }
    s.batchOrder.clear();
    for (size_t i = 0; i < s.batches.size(); ++i) s.batchOrder.push_back(i);
    // Few batches: an insertion sort keeps ties in hierarchy order without a buffer.
    for (size_t i = 1; i < s.batchOrder.size(); ++i) {
        // The strict comparison leaves equal orders unswapped, which keeps them in hierarchy
        // order.
        for (size_t j = i; j > 0 && s.batches[s.batchOrder[j - 1]].sortingOrder >
                                        s.batches[s.batchOrder[j]].sortingOrder;
             --j) {
            std::swap(s.batchOrder[j - 1], s.batchOrder[j]);
        }
    }
    for (size_t l = 0; l < s.lists.size(); ++l) {
        for (size_t batch : s.lists[l].itemBatch) ++s.batches[s.listBase[l] + batch].count;
    }
    // For example, batches with orders 0, 10, 0 and 3, 1, 2 items sort as first, third, second and
    // get the offsets 0, 5 and 3 in their original order.
    size_t offset = 0;
    for (size_t batch : s.batchOrder) {
        s.batches[batch].offset = offset;
        offset += s.batches[batch].count;
    }
    s.all.resize(total);
    for (size_t l = 0; l < s.lists.size(); ++l) {
        CanvasList& list = s.lists[l];
        list.finalIndex.resize(list.items.size());
        for (size_t i = 0; i < list.items.size(); ++i) {
            // Items are taken in walk order, so each batch keeps that order inside its range.
            size_t at = s.batches[s.listBase[l] + list.itemBatch[i]].offset++;
            s.all[at] = list.items[i];
            list.finalIndex[i] = at;
        }
    }
}

}  // namespace

const std::vector<UIDrawItem>& UIDrawList::Current() {
    DrawState& s = State();
    const std::vector<Canvas*>& roots = Canvas::RootCanvases();
    // Has to come first: the loops below pair lists[i] with roots[i] and look for marked canvases
    // among the lists.
    bool changed = MatchRoots(s, roots);
    NodeChanges::TakeDraw(s.marked);
    for (GameObject* node : s.marked) {
        Canvas* top = TopCanvas(*node);
        // A node with no enabled canvas on or above it belongs to no list.
        if (top == nullptr) continue;
        for (CanvasList& list : s.lists) {
            if (list.canvas.Get() == top) list.stale = true;
        }
    }
    for (size_t i = 0; i < s.lists.size(); ++i) {
        CanvasList& list = s.lists[i];
        // Both reasons lead to a full refill of this one canvas; the other lists stay as they are.
        if (!list.stale && !Moved(*roots[i], list)) continue;
        Refill(*roots[i], list, s.parts);
        changed = true;
    }
    if (changed || !s.merged) {
        Merge(s);
        s.merged = true;
    }
    return s.all;
}

void UIDrawList::Build(std::vector<UIDrawItem>& out) { out = Current(); }

void UIDrawList::ItemsAt(Vector2 screen, std::vector<size_t>& out) {
    out.clear();
    DrawState& s = State();
    // Called for its effect: it brings the spans and finalIndex up to date before they are read.
    Current();
    // A point a rounding error outside the bounds may still meet an item's edge.
    constexpr float kSlack = 1.0f;
    for (const CanvasList& list : s.lists) {
        size_t i = 0;
        while (i < list.spans.size()) {
            const Span& span = list.spans[i];
            // Spans are in depth-first order, so a miss jumps past the whole subtree through
            // skipTo, while a hit steps on to the first child or the next node.
            if (!span.any || screen.x < span.x0 - kSlack || screen.x > span.x1 + kSlack ||
                screen.y < span.y0 - kSlack || screen.y > span.y1 + kSlack) {
                i = span.skipTo;
                continue;
            }
            // The bounds cover the whole subtree, so the node's own items are only candidates and
            // may lie beside the point.
            for (uint32_t k = span.ownFirst; k < span.ownEnd; ++k) {
                out.push_back(list.finalIndex[k]);
            }
            ++i;
        }
    }
    // A higher place is drawn later, so descending order is front to back across all the canvases.
    std::sort(out.begin(), out.end(), std::greater<size_t>());
}

void UIDrawList::ResetForTests() { State() = DrawState{}; }

// Casts a ray through the screen point onto the item's plane, then undoes the item's position,
// rotation and scale in that order. On false, local is left untouched.
bool UIDrawList::ScreenPointToLocal(const UIDrawItem& item, Vector2 screen, Vector2& local) {
    // Without a camera, world units are pixels, so the ray starts at the point itself and runs
    // straight along z.
    Ray ray = item.camera ? item.camera->ScreenPointToRay(screen)
                          : Ray{{screen.x, screen.y, -1.0f}, {0.0f, 0.0f, 1.0f}};
    Vector3 normal = item.worldRotation * Vector3(0.0f, 0.0f, 1.0f);
    float facing = Vector3::Dot(normal, ray.direction);
    // The ray is almost parallel to the plane, and dividing by this value would give a huge or
    // undefined distance.
    if (std::fabs(facing) < 1e-6f) return false;
    float distance = Vector3::Dot(normal, item.worldPosition - ray.origin) / facing;
    Vector3 offset = item.worldRotation.Inverse() * (ray.GetPoint(distance) - item.worldPosition);
    const Vector3& s = item.worldScale;
    if (s.x == 0.0f || s.y == 0.0f) return false;
    // With no camera, an unturned item at (100, 50) with scale 2 and the screen point (120, 60),
    // the offset is (20, 10) and local becomes (10, 5).
    local = {offset.x / s.x, offset.y / s.y};
    return true;
}

}  // namespace platform
