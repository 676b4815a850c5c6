// A canvas: the root of a tree of UI graphics that are drawn and hit together.
//
// A root canvas (no enabled canvas above it) covers the screen: its rectangle is resized to the
// screen's size divided by the scale factor (the CanvasScaler on its node, else 1) whenever the
// screen changes, the canvas is enabled, or canvases update (once per frame, UIRuntime.h):
// - ScreenSpaceOverlay: screen pixels are its world units; it sits at the screen's centre.
// - ScreenSpaceCamera with a worldCamera: it faces the camera planeDistance in front of it,
//   scaled so that it fills the camera's view. Without a camera it behaves as an overlay.
// - WorldSpace: its rectangle is left as it is; the worldCamera (if any) sees it.
//
// Drawing and hit order (UIDrawList.h): root canvases and nested canvases with overrideSorting
// each form a batch ordered by sortingOrder, ties broken by hierarchy order; a nested canvas
// without overrideSorting draws inside its parent's batch in child order. Only the sorting layer
// "Default" exists: sortingLayerName is carried, not used.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/NodeChanges.h"
#include "platform/scene/Camera.h"

namespace platform {

class Canvas : public Behaviour {
public:
    ~Canvas() override;

    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    static constexpr std::array<std::string_view, 3> kRenderModeNames = {
        "ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float v) { NodeChanges::Write(*this, _planeDistance, v); }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool v) { NodeChanges::Write(*this, _overrideSorting, v); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int v) { NodeChanges::Write(*this, _sortingOrder, v); }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) {
        NodeChanges::Write(*this, _sortingLayerName, std::move(name));
    }
    bool PixelPerfect() const { return _pixelPerfect; }
    void SetPixelPerfect(bool v) { NodeChanges::Write(*this, _pixelPerfect, v); }

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The sorting order it draws with: its own when it is a root or overrides sorting, else
    // its parent canvas's.
    int EffectiveSortingOrder() const;
    // The root canvas's scale factor (canvas units to screen pixels).
    float ScaleFactor() const;
    // The camera that turns screen points into this canvas's world: the root's worldCamera
    // outside overlay mode; null when screen pixels are world units.
    Camera* EventCamera() const;

    // The nearest enabled canvas on the node or above it.
    static Canvas* Of(const GameObject& node);
    // Fits every root canvas to the screen, then lays out what changed in the canvas trees
    // (LayoutRebuilder.h): a frame in which nothing changed passes no layout at all.
    static void ForceUpdateCanvases();
    // The root canvases (enabled, on active nodes, no enabled canvas above), in hierarchy order.
    static const std::vector<Canvas*>& RootCanvases();
    // Fits every root canvas to the screen only.
    static void UpdateRootCanvases();
    // Fits this canvas to the screen when it is a root canvas.
    void UpdateRootRect();

    bool NeedsRectTransform() const override { return true; }
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Canvas* ParentCanvas() const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    WeakRef<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    bool _overrideSorting = false;
    int32_t _sortingOrder = 0;
    std::string _sortingLayerName = "Default";
    bool _pixelPerfect = false;
};

}  // namespace platform
