/*
 * Walks the active scene tree depth-first to pick the camera that shows the world and to gather
 * what it shows. MainCamera first collects the cameras of root canvases, then looks for the
 * lowest-depth camera outside that list. Build turns enabled renderers into items with world-space
 * corners and sorts them for drawing. The scratch lists are static, so calls must stay on one
 * thread.
 */
#include "platform/ui/WorldDrawList.h"

#include <algorithm>

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

struct Scratch {
    std::vector<Component*> parts;
    std::vector<Camera*> canvasCameras;
};

// One static instance lets the lists keep their capacity from call to call.
Scratch& Buffers() {
    static Scratch scratch;
    return scratch;
}

void CollectCanvasCameras(const GameObject& node, std::vector<Camera*>& out) {
    if (!node.ActiveInHierarchy())
        return;
    if (Canvas* c = node.GetComponent<Canvas>();
        c != nullptr && c->Enabled() && c->IsRootCanvas()) {
        if (Camera* cam = c->EventCamera())
            out.push_back(cam);
    }
    for (const auto& child : node.Children())
        CollectCanvasCameras(*child, out);
}

void FindCamera(const GameObject& node, const std::vector<Camera*>& excluded, Camera*& best) {
    if (!node.ActiveInHierarchy())
        return;
    if (Camera* cam = node.GetComponent<Camera>(); cam != nullptr && cam->Enabled()) {
        bool isCanvasCamera = std::find(excluded.begin(), excluded.end(), cam) != excluded.end();
        // Only a strictly lower depth replaces best, so the first camera met wins a tie: depths 1,
        // 0, 0 in walk order give the second camera.
        if (!isCanvasCamera && (best == nullptr || cam->Depth() < best->Depth()))
            best = cam;
    }
    for (const auto& child : node.Children())
        FindCamera(*child, excluded, best);
}

void Visit(const GameObject& node, std::vector<WorldDrawItem>& out, Scratch& s) {
    if (!node.ActiveInHierarchy())
        return;
    s.parts.clear();
    node.GetComponents(s.parts);
    for (Component* part : s.parts) {
        Renderer* r = part->AsRenderer();
        if (r == nullptr || !r->Enabled())
            continue;
        WorldDrawItem item;
        item.renderer = r;
        item.sortingOrder = r->SortingOrder();
        // The size before the push is this item's own position, so indexes are unique and the sort
        // below has no equal items.
        item.hierarchyIndex = out.size();
        item.rect = r->LocalRect();
        const Transform& t = node.GetTransform();
        const Rect& rc = item.rect;
        item.worldCorners = {
            t.TransformPoint({rc.x, rc.y, 0}), t.TransformPoint({rc.x, rc.YMax(), 0}),
            t.TransformPoint({rc.XMax(), rc.YMax(), 0}), t.TransformPoint({rc.XMax(), rc.y, 0})};
        out.push_back(item);
    }
    // GetComponents reuses the scratch list, so children are walked after this node is done.
    for (const auto& child : node.Children())
        Visit(*child, out, s);
}

}  // namespace

Camera* WorldDrawList::MainCamera() {
    Scratch& s = Buffers();
    s.canvasCameras.clear();
    for (const auto& root : Scene::Roots())
        CollectCanvasCameras(*root, s.canvasCameras);
    Camera* best = nullptr;
    // Starts after all roots have given their canvas cameras, since a canvas under a later root
    // may exclude a camera under an earlier one.
    for (const auto& root : Scene::Roots())
        FindCamera(*root, s.canvasCameras, best);
    return best;
}

void WorldDrawList::Build(std::vector<WorldDrawItem>& out) {
    out.clear();
    Scratch& s = Buffers();
    for (const auto& root : Scene::Roots())
        Visit(*root, out, s);
    // std::sort with the walk's index as the tie-break: stable without stable_sort's buffer.
    std::sort(out.begin(), out.end(), [](const WorldDrawItem& a, const WorldDrawItem& b) {
        // Orders 5, 0, 5 at indexes 0, 1, 2 come out as indexes 1, 0, 2.
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder < b.sortingOrder;
        return a.hierarchyIndex < b.hierarchyIndex;
    });
}

}  // namespace platform
