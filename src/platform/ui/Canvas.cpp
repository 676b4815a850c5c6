/*
 * Finds the root canvases, fits them to the screen and then has changed layouts rebuilt. The roots
 * are cached in one shared list, which the frame update, the resize hook and RootCanvases read
 * through CurrentRoots, so a stale list is rebuilt before use. Scale factor, sorting order and
 * event camera are not cached: they are worked out by walking up the parent canvases at each call.
 */
#include "platform/ui/Canvas.h"

#include <cstdint>
#include <vector>

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeChanges.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform {
namespace {

// A parent scale of 0 would otherwise put infinity or NaN into the local scale.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

void CollectRoots(const GameObject& node, std::vector<Canvas*>& out) {
    if (!node.ActiveInHierarchy()) return;
    if (Canvas* c = node.GetComponent<Canvas>(); c != nullptr && c->Enabled()) {
        out.push_back(c);
        // Stops at the first enabled canvas, since those below it are nested and not roots.
        return;
    }
    for (const auto& child : node.Children()) CollectRoots(*child, out);
}

// The root canvases in hierarchy order, found again only when a canvas was enabled or disabled
// (which covers activity and destruction) or nodes moved in the hierarchy, never by walking the
// scene every frame.
struct RootList {
    std::vector<Canvas*> roots;
    // Starts one ahead of seenCanvasChanges, so the first call scans the scene.
    uint64_t canvasChanges = 1;  // counts OnEnable / OnDisable of canvases
    uint64_t seenCanvasChanges = 0;
    uint64_t seenHierarchy = 0;
    int seenFontGeneration = 0;
};

RootList& Roots() {
    static RootList state;
    return state;
}

const std::vector<Canvas*>& CurrentRoots() {
    RootList& r = Roots();
    uint64_t hierarchy = NodeChanges::HierarchyGeneration();
    if (r.seenCanvasChanges != r.canvasChanges || r.seenHierarchy != hierarchy) {
        r.seenCanvasChanges = r.canvasChanges;
        r.seenHierarchy = hierarchy;
        r.roots.clear();
        for (const auto& root : Scene::Roots()) CollectRoots(*root, r.roots);
    }
    return r.roots;
}

// fn must not cause a rescan through CurrentRoots, which would clear the vector while it is being
// walked.
void ForEachRoot(void (*fn)(Canvas&)) {
    for (Canvas* c : CurrentRoots()) fn(*c);
}

}  // namespace

// Makes the cached list stale, so this canvas's pointer is dropped at the next CurrentRoots call.
Canvas::~Canvas() { ++Roots().canvasChanges; }

const std::vector<Canvas*>& Canvas::RootCanvases() { return CurrentRoots(); }

Canvas* Canvas::Of(const GameObject& node) {
    for (const GameObject* n = &node; n != nullptr; n = n->Parent()) {
        Canvas* c = n->GetComponent<Canvas>();
        if (c != nullptr && c->IsActiveAndEnabled()) return c;
    }
    return nullptr;
}

Canvas* Canvas::ParentCanvas() const {
    GameObject* parent = GetGameObject().Parent();
    // Starts one node up, because from its own node an enabled canvas would find itself.
    return parent ? Of(*parent) : nullptr;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

Canvas* Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->ParentCanvas()) c = p;
    return c;
}

int Canvas::EffectiveSortingOrder() const {
    Canvas* parent = ParentCanvas();
    // A nested canvas with order 5 under a root with order 2 draws with 2, unless it overrides
    // sorting.
    if (parent == nullptr || _overrideSorting) return _sortingOrder;
    return parent->EffectiveSortingOrder();
}

float Canvas::ScaleFactor() const {
    if (Canvas* parent = ParentCanvas()) return parent->ScaleFactor();
    if (_renderMode == RenderMode::WorldSpace) return 1.0f;
    const CanvasScaler* scaler = GetGameObject().GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->Enabled()) return 1.0f;
    return scaler->ComputeScaleFactor(static_cast<float>(Screen::Width()),
                                      static_cast<float>(Screen::Height()));
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = this;
    while (const Canvas* p = root->ParentCanvas()) root = p;
    if (root->_renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->_worldCamera.Get();
}

void Canvas::SetRenderMode(RenderMode mode) {
    NodeChanges::Write(*this, _renderMode, mode);
    // Fits at once, so callers see the new rectangle without waiting for the next frame.
    UpdateRootRect();
}

void Canvas::SetWorldCamera(Camera* camera) {
    // Compared before the assignment, so setting the same camera again reports no change.
    if (_worldCamera.Get() != camera) NodeChanges::Changed(*this);
    _worldCamera = camera;
    UpdateRootRect();
}

void Canvas::UpdateRootRect() {
    if (!IsActiveAndEnabled() || !IsRootCanvas() || _renderMode == RenderMode::WorldSpace) return;
    RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr) return;
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    float s = ScaleFactor();
    rect->SetAnchorMin(Vector2::Zero());
    rect->SetAnchorMax(Vector2::Zero());
    rect->SetPivot({0.5f, 0.5f});
    // With both anchors on one point the size delta is the whole size. A 1920 x 1080 screen at
    // factor 2 gives 960 x 540 units, which the scale below brings back to full size.
    rect->SetSizeDelta({w / s, h / s});

    // Null in overlay mode and when no camera is set, and both then take the overlay branch.
    Camera* camera = _renderMode == RenderMode::ScreenSpaceCamera ? _worldCamera.Get() : nullptr;
    float worldScale = s;
    if (camera != nullptr) {
        const Transform& ct = camera->GetTransform();
        // World units per canvas unit: at 0.01 units per pixel and factor 2 this is 0.02, so 960
        // canvas units span 19.2 world units, the width of 1920 pixels.
        worldScale = camera->UnitsPerPixel() * s;
        rect->SetRotation(ct.Rotation());
        rect->SetPosition(ct.Position() + camera->Forward() * _planeDistance);
    } else {
        rect->SetRotation(Quaternion::Identity());
        // The pivot is the centre, so half the screen size puts the lower left corner at the world
        // origin.
        rect->SetPosition({w * 0.5f, h * 0.5f, 0.0f});
    }
    Vector3 parentScale = Vector3::One();
    if (Transform* p = rect->Parent()) parentScale = p->LossyScale();
    // The parent's scale is divided out so that the world scale comes out as wanted: 2 under a
    // parent scaled by 4 needs a local scale of 0.5.
    rect->SetLocalScale({SafeDivide(worldScale, parentScale.x),
                         SafeDivide(worldScale, parentScale.y),
                         SafeDivide(worldScale, parentScale.z)});
}

void Canvas::UpdateRootCanvases() {
    ForEachRoot([](Canvas& c) { c.UpdateRootRect(); });
}

void Canvas::ForceUpdateCanvases() {
    ForEachRoot([](Canvas& c) { c.UpdateRootRect(); });
    // Another measurer sizes every text anew.
    RootList& r = Roots();
    if (r.seenFontGeneration != FontMetrics::Generation()) {
        r.seenFontGeneration = FontMetrics::Generation();
        // The list is current here because ForEachRoot has just refreshed it.
        for (Canvas* c : r.roots) NodeChanges::LayoutChanged(c->GetGameObject());
    }
    // Runs last, so that layout works from the fitted root sizes and includes the trees marked
    // above.
    LayoutRebuilder::RebuildMarked();
}

void Canvas::OnEnable() {
    ++Roots().canvasChanges;
    // The hook is a static function that fits all roots, so it makes no difference which canvas
    // sets it or how often.
    Screen::SetResizeHook(&Canvas::UpdateRootCanvases);
    UpdateRootRect();
}

void Canvas::OnDisable() { ++Roots().canvasChanges; }

void Canvas::VisitFields(FieldVisitor& v) {
    v.Enum("renderMode", _renderMode, kRenderModeNames);
    v.Reference("worldCamera", _worldCamera);
    v.Field("planeDistance", _planeDistance);
    v.Field("overrideSorting", _overrideSorting);
    v.Field("sortingOrder", _sortingOrder);
    v.Field("sortingLayerName", _sortingLayerName);
    v.Field("pixelPerfect", _pixelPerfect);
}

}  // namespace platform
