#include "platform/ui/UIDrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"

namespace platform {
namespace {

struct Placement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    Rect rect;  // the node's own rectangle (zero size for a plain node)
};

struct Batch {
    int sortingOrder;
    size_t count = 0;
    size_t offset = 0;
};

struct Builder {
    std::vector<UIDrawItem> items;   // in traversal order
    std::vector<size_t> itemBatch;   // batch of each item
    std::vector<Batch> batches;
    std::vector<size_t> batchOrder;
    std::vector<Component*> parts;   // scratch for one node
};

Builder& Scratch() {
    static Builder builder;
    return builder;
}

Placement Child(const Placement& parent, const Transform& t) {
    Placement p;
    Vector3 local;
    if (const auto* rect = dynamic_cast<const RectTransform*>(&t)) {
        Vector2 size = rect->SizeIn(parent.rect.Size());
        Vector2 pivot = rect->Pivot();
        Vector2 anchored = rect->AnchorReferenceIn(parent.rect) + rect->AnchoredPosition();
        local = {anchored.x, anchored.y, rect->AnchoredPosition3D().z};
        p.rect = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
    } else {
        local = t.LocalPosition();
    }
    p.position = parent.position + parent.rotation * Vector3::Scale(parent.scale, local);
    p.rotation = parent.rotation * t.LocalRotation();
    p.scale = Vector3::Scale(parent.scale, t.LocalScale());
    return p;
}

Vector2 ToScreen(const Camera* camera, Vector3 world) {
    return camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

void ScreenCorners(const Placement& placement, const Camera* camera,
                   std::array<Vector2, 4>& out) {
    const Rect& r = placement.rect;
    Vector3 corners[4] = {{r.x, r.y, 0}, {r.x, r.YMax(), 0}, {r.XMax(), r.YMax(), 0},
                          {r.XMax(), r.y, 0}};
    for (int i = 0; i < 4; ++i) {
        Vector3 world =
            placement.position + placement.rotation * Vector3::Scale(placement.scale, corners[i]);
        out[static_cast<size_t>(i)] = ToScreen(camera, world);
    }
}

// What the masks above a node leave visible.
struct Clip {
    bool active = false;
    Rect rect;
};

Clip Narrow(const Clip& outer, const Placement& placement, const Camera* camera) {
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
    return {true, Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0))};
}

void Visit(const GameObject& node, const Placement& placement, size_t batch, Camera* camera,
           Canvas* canvas, Clip clip, Builder& b) {
    if (!node.ActiveInHierarchy()) return;
    if (const auto* mask = node.GetComponent<RectMask2D>(); mask != nullptr && mask->Enabled()) {
        clip = Narrow(clip, placement, camera);
    }
    if (Canvas* own = node.GetComponent<Canvas>(); own != nullptr && own->Enabled()) {
        if (own->OverrideSorting() && canvas != nullptr) {
            b.batches.push_back({own->SortingOrder()});
            batch = b.batches.size() - 1;
        }
        canvas = own;
    }
    b.parts.clear();
    node.GetComponents(b.parts);
    for (Component* part : b.parts) {
        Graphic* g = part->AsGraphic();
        if (g == nullptr || !g->Enabled()) continue;
        UIDrawItem item;
        item.graphic = g;
        item.canvas = canvas;
        item.sortingOrder = b.batches[batch].sortingOrder;
        item.camera = camera;
        item.worldPosition = placement.position;
        item.worldRotation = placement.rotation;
        item.worldScale = placement.scale;
        item.rect = placement.rect;
        ScreenCorners(placement, camera, item.screenCorners);
        item.clipped = clip.active;
        item.clipRect = clip.rect;
        b.items.push_back(item);
        b.itemBatch.push_back(batch);
    }
    for (const auto& child : node.Children()) {
        Visit(*child, Child(placement, child->GetTransform()), batch, camera, canvas, clip, b);
    }
}

void FindRoots(const GameObject& node, Builder& b) {
    if (!node.ActiveInHierarchy()) return;
    Canvas* c = node.GetComponent<Canvas>();
    if (c == nullptr || !c->Enabled()) {
        for (const auto& child : node.Children()) FindRoots(*child, b);
        return;
    }
    const Transform& t = node.GetTransform();
    Placement p;
    p.position = t.Position();
    p.rotation = t.Rotation();
    p.scale = t.LossyScale();
    if (const RectTransform* rect = node.GetRectTransform()) p.rect = rect->GetRect();
    b.batches.push_back({c->SortingOrder()});
    Visit(node, p, b.batches.size() - 1, c->EventCamera(), nullptr, Clip{}, b);
}

}  // namespace

void UIDrawList::Build(std::vector<UIDrawItem>& out) {
    Builder& b = Scratch();
    b.items.clear();
    b.itemBatch.clear();
    b.batches.clear();
    for (const auto& root : Scene::Roots()) FindRoots(*root, b);

    // Counting sort of the items by their batch's place, keeping traversal order inside a batch.
    b.batchOrder.clear();
    for (size_t i = 0; i < b.batches.size(); ++i) b.batchOrder.push_back(i);
    // Few batches: an insertion sort keeps ties in hierarchy order without a buffer.
    for (size_t i = 1; i < b.batchOrder.size(); ++i) {
        for (size_t j = i; j > 0 && b.batches[b.batchOrder[j - 1]].sortingOrder >
                                        b.batches[b.batchOrder[j]].sortingOrder;
             --j) {
            std::swap(b.batchOrder[j - 1], b.batchOrder[j]);
        }
    }
    for (size_t batch : b.itemBatch) ++b.batches[batch].count;
    size_t offset = 0;
    for (size_t batch : b.batchOrder) {
        b.batches[batch].offset = offset;
        offset += b.batches[batch].count;
    }
    out.resize(b.items.size());
    for (size_t i = 0; i < b.items.size(); ++i) {
        out[b.batches[b.itemBatch[i]].offset++] = b.items[i];
    }
}

bool UIDrawList::ScreenPointToLocal(const UIDrawItem& item, Vector2 screen, Vector2& local) {
    Ray ray = item.camera ? item.camera->ScreenPointToRay(screen)
                          : Ray{{screen.x, screen.y, -1.0f}, {0.0f, 0.0f, 1.0f}};
    Vector3 normal = item.worldRotation * Vector3(0.0f, 0.0f, 1.0f);
    float facing = Vector3::Dot(normal, ray.direction);
    if (std::fabs(facing) < 1e-6f) return false;
    float distance = Vector3::Dot(normal, item.worldPosition - ray.origin) / facing;
    Vector3 offset = item.worldRotation.Inverse() * (ray.GetPoint(distance) - item.worldPosition);
    const Vector3& s = item.worldScale;
    if (s.x == 0.0f || s.y == 0.0f) return false;
    local = {offset.x / s.x, offset.y / s.y};
    return true;
}

}  // namespace platform
