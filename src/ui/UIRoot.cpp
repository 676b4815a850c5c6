/*
 * Publishes the root's canvas, camera and design size in one process-wide state that the static
 * functions read. The calls build on each other: Awake finds the canvas, InitLayers hangs the
 * layer nodes under it, and InitPanelCanvas looks those nodes up by name to attach a panel. The
 * shakes and the coordinate conversions work from the same published canvas and camera.
 */
#include "ui/UIRoot.h"

#include "core/EventDispatcher.h"
#include "core/UIHelper.h"
#include "platform/base/Log.h"
#include "platform/scene/Input.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WaitForTween.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"

using platform::Camera;
using platform::Canvas;
using platform::GameObject;
using platform::RectTransform;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;
using platform::WeakRef;

namespace {

// The references are weak, so they read null once their nodes are destroyed. The two sizes are
// plain numbers and keep their last values until the next Awake or reset.
struct RootState {
    WeakRef<Canvas> canvas;
    WeakRef<Camera> camera;
    WeakRef<RectTransform> canvasRect;
    int32_t width = 0;
    int32_t height = 0;
};

RootState& State() {
    static RootState state;
    return state;
}

// The first T on the node or below it, depth first, skipping inactive nodes. It walks the own
// active flags: while the root wakes, its subtree is not yet marked active in the hierarchy.
template <typename T>
T* FirstInChildren(const GameObject& node) {
    // An inactive node ends the search for its whole subtree, even where a child's own flag is on.
    if (!node.ActiveSelf()) return nullptr;
    if (T* t = node.GetComponent<T>()) return t;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (T* t = FirstInChildren<T>(*node.GetChild(i))) return t;
    }
    return nullptr;
}

// The weak reference is taken by value, so the coroutine owns a copy across the wait, during which
// the transform may be destroyed. The position is written back only if the tween completed and the
// transform still exists.
platform::Task<> ShakeAndRestore(WeakRef<Transform> transform, float duration) {
    Vector3 start = transform->Position();
    platform::Tween shake = platform::Tweens::ShakePosition(
        *transform.Get(), duration, {50.0f, 50.0f, 0.0f}, 50, 90.0f, false, true);
    bool completed = co_await platform::WaitForTween(shake);
    if (completed && transform) transform->SetPosition(start);
}

}  // namespace

Canvas* UIRoot::UICanvas() { return State().canvas.Get(); }
Camera* UIRoot::UICamera() { return State().camera.Get(); }
RectTransform* UIRoot::CanvasRectTransform() { return State().canvasRect.Get(); }
int32_t UIRoot::Width() { return State().width; }
int32_t UIRoot::Height() { return State().height; }

void UIRoot::Awake() {
    GameObject& node = GetGameObject();
    platform::Scene::DontDestroyOnLoad(&node);
    node.SetName("UIRoot");
    RootState& s = State();
    Canvas* canvas = FirstInChildren<Canvas>(node);
    s.canvas = canvas;
    s.camera = FirstInChildren<Camera>(node);
    s.canvasRect = canvas == nullptr ? nullptr : canvas->GetGameObject().GetRectTransform();
    const platform::CanvasScaler* scaler =
        canvas == nullptr ? nullptr
                          : canvas->GetGameObject().GetComponent<platform::CanvasScaler>();
    if (scaler == nullptr) {
        platform::Log::Error("UIRoot: no canvas with a scaler below the root");
        // Zeroed so that sizes from an earlier root do not remain beside the new references.
        s.width = 0;
        s.height = 0;
        return;
    }
    // With a reference height of 750 on a 1920 x 1080 screen, Height is 750 and Width is 1920 *
    // 750 / 1080 = 1333.33, cut to 1333.
    const float referenceHeight = scaler->ReferenceResolution().y;
    s.height = static_cast<int32_t>(referenceHeight);
    // Multiplied before dividing, so a whole aspect ratio gives a whole width exactly.
    s.width = static_cast<int32_t>(static_cast<double>(platform::Screen::Width()) *
                                   referenceHeight / platform::Screen::Height());
}

void UIRoot::InitLayers() {
    layerGameObjectDic = {};
    Canvas* canvas = UICanvas();
    if (canvas == nullptr) {
        platform::Log::Error("UIRoot: layers without a UI canvas");
        return;
    }
    // The node's name is also its map key. InitPanelCanvas looks it up through UILayerName, so
    // that function and this list must give the same names.
    for (std::string_view name : kUILayerNames) {
        GameObject* layer = GameObject::CreateUI(std::string(name));
        UIHelper::SetUIPanelParent(&canvas->GetGameObject(), layer);
        layerGameObjectDic.Set(std::string(name), layer);
    }
}

Canvas* UIRoot::InitPanelCanvas(GameObject* go, UILayer layer) {
    const WeakRef<GameObject>* found = layerGameObjectDic.Find(std::string(UILayerName(layer)));
    // A layer that was never made and one whose node has since been destroyed both end up null
    // here and share the error below.
    GameObject* layerGo = found == nullptr ? nullptr : found->Get();
    if (go == nullptr) {
        platform::Log::Error("UIRoot: a panel canvas without a panel node");
        return nullptr;
    }
    if (layerGo == nullptr) {
        platform::Log::Error("UIRoot: no node for layer " + std::string(UILayerName(layer)));
        return nullptr;
    }
    UIHelper::SetUIPanelParent(layerGo, go);
    UIHelper::CheckComp<platform::GraphicRaycaster>(go);
    Canvas* canvas = UIHelper::CheckComp<Canvas>(go);
    canvas->SetPixelPerfect(false);
    canvas->SetOverrideSorting(true);
    // All panels share one sorting layer, because a difference in sorting layer would outrank the
    // sorting order.
    canvas->SetSortingLayerName("Default");
    return canvas;
}

void UIRoot::PauseBattle(bool isPause) {
    EventDispatcher::Broadcast<EventsType::PauseBattle>(isPause);
}

void UIRoot::ShakeTransform(Transform* transform, float duration) {
    if (transform == nullptr) return;
    ShakeAndRestore(transform, duration).Forget();
}

void UIRoot::ShakeCamera(float duration, float strength, int32_t vibrato, float randomness,
                         bool fadeOut) {
    // Held weakly because the completion callback below copies them and may run after the root is
    // gone.
    WeakRef<Canvas> canvas = UICanvas();
    WeakRef<Camera> camera = UICamera();
    if (!canvas || !camera) {
        platform::Log::Error("UIRoot: a camera shake without the UI canvas and camera");
        return;
    }
    // A canvas in camera mode follows its camera, so the shake would not show on it; in world
    // space the canvas stays put while the camera moves.
    canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
    platform::Tweens::ShakePosition(camera->GetTransform(), duration,
                                    {strength, strength, strength}, vibrato, randomness, false,
                                    fadeOut)
        .OnComplete([canvas, camera] {
            if (!canvas) return;
            canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(camera.Get());
        });
}

// On false, localPoint is left untouched. True means that the canvas rectangle existed; the
// outcome of the rectangle conversion itself is not passed on.
bool UIRoot::World2UI(Vector3 worldPoint, Vector2& localPoint) {
    const Camera* camera = UICamera();
    const RectTransform* rect = CanvasRectTransform();
    if (rect == nullptr) return false;
    Vector2 screen = platform::RectTransformUtility::WorldToScreenPoint(camera, worldPoint);
    platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, camera,
                                                                       localPoint);
    return true;
}

// Projects the point to the screen as a world point at z 0, then goes back out through that pixel
// to depth z. Without a camera the point comes back unprojected, as (x, y, z).
Vector3 UIRoot::UI2World(Vector2 point, float z) {
    const Camera* camera = UICamera();
    if (camera == nullptr) return {point.x, point.y, z};
    Vector2 screen =
        platform::RectTransformUtility::WorldToScreenPoint(camera, {point.x, point.y, 0.0f});
    return camera->ScreenToWorldPoint({screen.x, screen.y, z});
}

// Only scales, so the origin stays the screen's and does not move to the canvas's as in World2UI.
// On a screen 1920 wide with Width 1333, x = 960 gives 666.5. Before a root exists the result is
// (0, 0).
Vector2 UIRoot::mousePosition() {
    Vector2 p = platform::Input::MousePosition();
    return {p.x / static_cast<float>(platform::Screen::Width()) * static_cast<float>(Width()),
            p.y / static_cast<float>(platform::Screen::Height()) * static_cast<float>(Height())};
}

// Forgets the references and sizes; the root's node itself is not destroyed.
void UIRoot::ResetForTests() { State() = RootState{}; }
