// The behaviour on the UI root template ("Prefab/UI/UIRoot"). When the root instance is created it
// keeps its node across scene loads, names it "UIRoot", and publishes the UI canvas (the first
// canvas on the node or below it), the UI camera (the first camera there), the canvas's layout
// rectangle and the design size of the screen: Height is the reference height of the canvas's
// scaler, Width that height times the screen's aspect (width over height), both truncated. The
// design size is taken once, at creation.
//
// InitLayers makes one node per UILayer under the canvas, in value order, each stretched over it;
// InitPanelCanvas puts a panel's node on its layer and gives it its own canvas (sorting override
// on) and raycaster, so sorting orders alone decide which panel is in front.
//
// The static properties are set only here and read by everyone; they read null (0) before a
// root was created. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/OrderedMap.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "ui/UILayer.h"

class UIRoot : public platform::Behaviour {
public:
    static platform::Canvas* UICanvas();
    static platform::Camera* UICamera();
    static platform::RectTransform* CanvasRectTransform();
    static int32_t Width();
    static int32_t Height();

    // Layer name to layer node.
    platform::OrderedMap<std::string, platform::WeakRef<platform::GameObject>> layerGameObjectDic;

    void InitLayers();
    // Null (logged) when the layer has no node.
    platform::Canvas* InitPanelCanvas(platform::GameObject* go, UILayer layer);
    // Raises EventsType::PauseBattle on the typed bus.
    void PauseBattle(bool isPause);

    // Shakes the transform for duration seconds and, once the shake completes, puts it back at
    // the world position it had when the shake began.
    static void ShakeTransform(platform::Transform* transform, float duration);
    // Shakes the UI camera; the canvas is drawn in world space while it shakes, then through the
    // camera again.
    static void ShakeCamera(float duration, float strength, int32_t vibrato, float randomness,
                            bool fadeOut);
    // The canvas-local point that the world point is seen at through the UI camera; false before
    // a root was created.
    static bool World2UI(platform::Vector3 worldPoint, platform::Vector2& localPoint);
    // The world point at depth z under the canvas point (x, y, 0), through the UI camera.
    static platform::Vector3 UI2World(platform::Vector2 point, float z);
    // The pointer's screen position in design units.
    static platform::Vector2 mousePosition();

    static void ResetForTests();

protected:
    void Awake() override;
};
