/*
 * Builds UI roots and safe-area panels in a live scene and reads back what the layout, the
 * raycasts and the static accessors report. The root tests instantiate a prefab, after which
 * canvas, camera and design size are read through UIRoot's statics, so the screen size has to be
 * set before the root is made. Panels hang under layer nodes, which InitLayers must create before
 * InitPanelCanvas can succeed. The safe-area tests put an adapter on a stretched node and watch
 * its anchors while its limited run of checks goes by. Time is moved on by StepFrames and
 * StepSeconds, so each reading is taken at a known moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Input.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/SafeAreaAdapter.h"
#include "ui/UIRoot.h"

namespace {

using namespace platform;

// A root like the game's, with a reference height of 1080.
constexpr const char* kLandscapeRoot = R"({
  "name": "Root",
  "components": [ { "type": "UIRoot" } ],
  "children": [
    { "name": "UICamera", "position": [0, 0, -100],
      "components": [ { "type": "Camera", "orthographicSize": 540 } ] },
    { "name": "UICanvas", "rect": { "sizeDelta": [1920, 1080] },
      "components": [
        { "type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "UICamera" },
        { "type": "CanvasScaler", "scaleMode": "ScaleWithScreenSize",
          "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1 },
        { "type": "GraphicRaycaster" } ] } ]
})";

class UIRootTest : public UIFrameworkTest {
protected:
    // Gives null when the prefab cannot be instantiated or carries no UIRoot, so a test that wants
    // to stop cleanly asserts on the result before using it.
    static UIRoot* MakeRoot() {
        GameObject* go = NodeTemplate::Instantiate("Prefab/UI/UIRoot", nullptr);
        return go == nullptr ? nullptr : go->GetComponent<UIRoot>();
    }
};

TEST_F(UIRootTest, TheDesignHeightIsTheScalersAndTheWidthFollowsTheAspect) {
    struct Case {
        int w, h;
        int width;
    };
    // With matchWidthOrHeight at 1 the height alone sets the scale. For 2560 x 1440 that is 1440 /
    // 1080 = 4/3 pixels per unit, and 2560 / (4/3) gives a width of 1920. The first two screens
    // are 1080 high, so their widths pass through unchanged.
    const Case cases[] = {{2400, 1080, 2400}, {2340, 1080, 2340}, {2560, 1440, 1920}};
    auto root = NodeTemplate::Parse(kLandscapeRoot, "landscape");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        // A new root per case, made after the size is set. Earlier roots are not destroyed here,
        // so the statics have to follow the newest one.
        root->Instantiate();
        EXPECT_EQ(UIRoot::Height(), 1080);
        EXPECT_EQ(UIRoot::Width(), c.width);
    }
}

TEST_F(UIRootTest, TheGamesRootPublishesItsCanvasCameraAndDesignSize) {
    Screen::SetSize(1080, 2340);
    UIRoot* root = MakeRoot();
    ASSERT_NE(root, nullptr);
    GameObject& node = root->GetGameObject();
    EXPECT_EQ(node.Name(), "UIRoot");
    EXPECT_TRUE(Scene::IsKeptOnLoad(&node));
    ASSERT_NE(UIRoot::UICanvas(), nullptr);
    // Compared by address: the statics must lead to the nodes of this very instance, not to ones
    // that merely look alike.
    EXPECT_EQ(&UIRoot::UICanvas()->GetGameObject(), node.Find("UICanvas"));
    EXPECT_EQ(UIRoot::UICamera(), node.Find("UICamera")->GetComponent<Camera>());
    EXPECT_EQ(UIRoot::CanvasRectTransform(), node.Find("UICanvas")->GetRectTransform());
    EXPECT_EQ(UIRoot::Height(), 1920);
    EXPECT_EQ(UIRoot::Width(), 886);  // 1080 / 2340 x 1920, truncated
    // Taken once: a later screen change does not move it.
    Screen::SetSize(1080, 1920);
    // Worked out afresh, a 1080 x 1920 screen would give 1080, so 886 shows that the first value
    // was kept.
    EXPECT_EQ(UIRoot::Width(), 886);
}

TEST_F(UIRootTest, LayersStandInValueOrderStretchedOverTheCanvas) {
    UIRoot* root = MakeRoot();
    root->InitLayers();
    GameObject* canvas = &UIRoot::UICanvas()->GetGameObject();
    ASSERT_EQ(root->layerGameObjectDic.Size(), 3u);
    int index = 0;
    // The names are listed in the expected child order. Index 0 for "Background" also means that
    // no other child of the canvas stands before the layers.
    for (const char* name : {"Background", "Normal", "Top"}) {
        SCOPED_TRACE(name);
        const WeakRef<GameObject>* layer = root->layerGameObjectDic.Find(name);
        ASSERT_NE(layer, nullptr);
        // The entry is a weak reference, so being in the map is not enough; its node must still be
        // alive.
        ASSERT_TRUE(*layer);
        EXPECT_EQ(layer->Get()->Parent(), canvas);
        EXPECT_EQ(canvas->GetChild(index++), layer->Get());
        EXPECT_EQ(layer->Get()->GetRectTransform()->GetRect().Size(), Vector2(1080, 1920));
    }
    // Made again, the map holds only the new nodes.
    WeakRef<GameObject> old = *root->layerGameObjectDic.Find("Top");
    root->InitLayers();
    EXPECT_EQ(root->layerGameObjectDic.Size(), 3u);
    // The count of 3 would also hold if nothing had been rebuilt, so the node itself is compared
    // with the earlier one.
    EXPECT_NE(root->layerGameObjectDic.Find("Top")->Get(), old.Get());
}

TEST_F(UIRootTest, EachPanelHasItsOwnCanvasAndSortingOrdersAloneDecideWhichIsInFront) {
    UIRoot* root = MakeRoot();
    root->InitLayers();
    // The 2000 x 3000 target is larger than the 1080 x 1920 canvas, so both panels cover the
    // screen's centre and compete for the same raycast. The target is a child of its panel, which
    // is why the checks below look at the hit's parent.
    auto makePanel = [&](const char* name) {
        GameObject* go = GameObject::CreateUI(name);
        Canvas* canvas = root->InitPanelCanvas(go, UILayer::Normal);
        MakeTarget("Full", go, {0, 0}, {2000, 3000});
        return canvas;
    };
    Canvas* first = makePanel("First");
    Canvas* second = makePanel("Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    for (Canvas* c : {first, second}) {
        EXPECT_EQ(c->GetGameObject().Parent(), root->layerGameObjectDic.Find("Normal")->Get());
        EXPECT_TRUE(c->OverrideSorting());
        EXPECT_FALSE(c->PixelPerfect());
        EXPECT_EQ(c->SortingLayerName(), "Default");
        EXPECT_NE(c->GetGameObject().GetComponent<GraphicRaycaster>(), nullptr);
        EXPECT_EQ(c->GetGameObject().GetRectTransform()->GetRect().Size(), Vector2(1080, 1920));
    }

    // The first panel was added earlier, and here it gets the higher order. Swapping the two
    // numbers afterwards must swap the hit while the tree stays as it is. A frame is stepped after
    // each change before the raycast.
    first->SetSortingOrder(1100);
    second->SetSortingOrder(1000);
    StepFrames(1);
    EXPECT_EQ(EventSystem::Raycast(kScreenCentre)->Parent(), &first->GetGameObject());
    first->SetSortingOrder(1000);
    second->SetSortingOrder(1100);
    StepFrames(1);
    EXPECT_EQ(EventSystem::Raycast(kScreenCentre)->Parent(), &second->GetGameObject());

    // Asking again reuses the node's canvas.
    EXPECT_EQ(root->InitPanelCanvas(&first->GetGameObject(), UILayer::Top), first);
    // The canvas is reused but its node is not left in place: it moves from "Normal" to "Top".
    EXPECT_EQ(first->GetGameObject().Parent(), root->layerGameObjectDic.Find("Top")->Get());
}

TEST_F(UIRootTest, APanelCanvasWithoutLayersIsRefused) {
    UIRoot* root = MakeRoot();
    // InitLayers was not called, so there is no "Normal" node to hang the panel under, and the
    // answer is null instead of a canvas.
    EXPECT_EQ(root->InitPanelCanvas(GameObject::CreateUI("Panel"), UILayer::Normal), nullptr);
}

TEST_F(UIRootTest, PauseBattleRaisesTheTypedEvent) {
    UIRoot* root = MakeRoot();
    std::vector<bool> heard;
    EventDispatcher::Listener<EventsType::PauseBattle> listener = [&](bool p) {
        heard.push_back(p);
    };
    EventDispatcher::Register<EventsType::PauseBattle>(listener);
    root->PauseBattle(true);
    root->PauseBattle(false);
    // Comparing the whole vector checks count, order and value together: a dropped, doubled or
    // swapped event fails.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(UIRootTest, AShakenTransformReturnsToWhereItWasWhenTheShakeCompletes) {
    MakeRoot();
    GameObject* go = GameObject::CreateUI("Shaken", &UIRoot::UICanvas()->GetGameObject());
    Transform& t = go->GetTransform();
    t.SetPosition({10, 20, 0});
    const Vector3 start = t.Position();
    UIRoot::ShakeTransform(&t, 0.3f);
    // A third of the way through the 0.3 second shake. The next step reaches 0.5 seconds, well
    // past its end.
    StepSeconds(0.1f);
    EXPECT_NE(t.Position(), start);
    StepSeconds(0.4f);
    EXPECT_NEAR(t.Position().x, start.x, 1e-3f);
    EXPECT_NEAR(t.Position().y, start.y, 1e-3f);

    // A node destroyed while it shakes ends the shake quietly.
    UIRoot::ShakeTransform(&t, 0.3f);
    StepSeconds(0.1f);
    GameObject::Destroy(go);
    // About 0.2 seconds of the shake were left when the node went, so this runs past its planned
    // end. A tween still held for the dead node would show in the count.
    StepSeconds(0.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(UIRootTest, TheCanvasIsDrawnInWorldSpaceWhileTheCameraShakes) {
    MakeRoot();
    Canvas* canvas = UIRoot::UICanvas();
    Camera* camera = UIRoot::UICamera();
    const Vector3 cameraStart = camera->GetTransform().Position();
    UIRoot::ShakeCamera(0.3f, 20.0f, 30, 90.0f, true);
    // No frame has been stepped yet, so the switch must happen inside the call itself.
    EXPECT_EQ(canvas->GetRenderMode(), Canvas::RenderMode::WorldSpace);
    StepSeconds(0.1f);
    EXPECT_NE(camera->GetTransform().Position(), cameraStart);
    StepSeconds(0.4f);
    EXPECT_EQ(canvas->GetRenderMode(), Canvas::RenderMode::ScreenSpaceCamera);
    // The mode alone is not enough: the canvas must also be bound to the same camera again.
    EXPECT_EQ(canvas->WorldCamera(), camera);
    EXPECT_NEAR(camera->GetTransform().Position().x, cameraStart.x, 1e-3f);
}

TEST_F(UIRootTest, PointsConvertBetweenTheWorldTheCanvasAndTheScreen) {
    // The same aspect as 1080 x 1920 at two thirds of the size, so design units and pixels differ
    // and a mix-up of the two shows in the results.
    Screen::SetSize(720, 1280);
    MakeRoot();
    GameObject* node = MakeTarget("N", &UIRoot::UICanvas()->GetGameObject(), {270, -480});
    Vector2 local;
    // A round trip: the node was placed at (270, -480) from the canvas centre, and its world
    // position must convert back to that.
    ASSERT_TRUE(UIRoot::World2UI(node->GetTransform().Position(), local));
    EXPECT_NEAR(local.x, 270, 1e-2f);
    EXPECT_NEAR(local.y, -480, 1e-2f);

    // A world point in the camera's plane comes back at the asked depth in front of it.
    Vector3 world = UIRoot::UI2World({270, -480}, 50);
    EXPECT_NEAR(world.x, 270, 1e-2f);
    EXPECT_NEAR(world.y, -480, 1e-2f);
    EXPECT_NEAR(world.z, UIRoot::UICamera()->GetTransform().Position().z + 50, 1e-2f);

    // The pointer in design units: a 720-pixel-wide screen shows 1080 units.
    Input::ReportMousePosition({360, 320});
    StepFrames(1);
    // There are 1080 / 720 = 1.5 units to a pixel, so (360, 320) becomes (540, 480). These count
    // from the screen's corner, whereas World2UI counts from the canvas centre.
    EXPECT_NEAR(UIRoot::mousePosition().x, 540, 1e-2f);
    EXPECT_NEAR(UIRoot::mousePosition().y, 480, 1e-2f);
}

// When the tests share a process, this holds only if the statics are emptied along with an earlier
// test's root.
TEST_F(UIRootTest, BeforeARootExistsThePropertiesReadEmpty) {
    EXPECT_EQ(UIRoot::UICanvas(), nullptr);
    EXPECT_EQ(UIRoot::Width(), 0);
    Vector2 local;
    EXPECT_FALSE(UIRoot::World2UI({0, 0, 0}, local));
}

class SafeAreaTest : public UIFrameworkTest {
protected:
    // A stretched node with the adapter, on the default 1080 x 1920 screen.
    SafeAreaAdapter* MakeAdapter() {
        GameObject* canvas = MakeCanvas();
        GameObject* go = GameObject::CreateUI("Safe", canvas);
        RectTransform* r = go->GetRectTransform();
        // Full stretch with no size delta makes the anchors alone decide the rectangle, so an
        // inset shows up in them directly.
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({1, 1});
        r->SetSizeDelta({0, 0});
        return go->AddComponent<SafeAreaAdapter>();
    }

    // The anchors are fractions of the parent's size. A failed ASSERT leaves this helper but not
    // the calling test.
    static void ExpectAnchors(const SafeAreaAdapter* a, Vector2 min, Vector2 max) {
        RectTransform* r = a->Panel.Get();
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->AnchorMin().x, min.x, 1e-6f);
        EXPECT_NEAR(r->AnchorMin().y, min.y, 1e-6f);
        EXPECT_NEAR(r->AnchorMax().x, max.x, 1e-6f);
        EXPECT_NEAR(r->AnchorMax().y, max.y, 1e-6f);
    }
};

TEST_F(SafeAreaTest, TopAndBottomAreInsetAlikeByTheLargerInset) {
    struct Case {
        const char* name;
        Rect safeArea;
        float inset;
    };
    // The bottom inset is y and the top inset is 1920 - (y + height). For {0, 40, 1080, 1800} they
    // are 40 and 80; the larger, 80, is used at both ends, giving anchors of 80 / 1920 and 1840 /
    // 1920.
    const Case cases[] = {
        {"top 80", {0, 0, 1080, 1840}, 80},     {"top 80, bottom 40", {0, 40, 1080, 1800}, 80},
        {"bottom 60", {0, 60, 1080, 1860}, 60}, {"side cut-outs ignored", {50, 0, 980, 1920}, 0},
        {"none", {0, 0, 1080, 1920}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSafeArea(c.safeArea);
        SafeAreaAdapter* adapter = MakeAdapter();
        StepFrames(3);
        ExpectAnchors(adapter, {0, c.inset / 1920}, {1, (1920 - c.inset) / 1920});
        // The offsets stay as they were.
        EXPECT_EQ(adapter->Panel->OffsetMin(), Vector2(0, 0));
        // Takes the whole canvas away, so that the next case starts with a single adapter.
        GameObject::DestroyImmediate(adapter->GetGameObject().Parent());
    }
}

TEST_F(SafeAreaTest, AnUnchangedSafeAreaIsNotAppliedAgainAndLateChangesAreNotFollowed) {
    Screen::SetSafeArea({0, 0, 1080, 1840});
    SafeAreaAdapter* adapter = MakeAdapter();
    StepFrames(2);
    ExpectAnchors(adapter, {0, 80.0f / 1920}, {1, 1840.0f / 1920});

    // Moved by hand: the next checks see the same safe area and leave it.
    adapter->Panel->SetAnchorMin({0, 0});
    StepFrames(3);
    EXPECT_EQ(adapter->Panel->AnchorMin(), Vector2(0, 0));

    // A change within the ten checks is followed, one after them is not.
    Screen::SetSafeArea({0, 0, 1080, 1800});
    StepFrames(1);
    ExpectAnchors(adapter, {0, 120.0f / 1920}, {1, 1800.0f / 1920});
    // Six frames have gone by already; ten more take the adapter past its ten checks, and its
    // timer must be gone.
    StepFrames(10);
    EXPECT_EQ(Observable::LiveTimerCount(), 0);
    Screen::SetSafeArea({0, 0, 1080, 1920});
    StepFrames(3);
    ExpectAnchors(adapter, {0, 120.0f / 1920}, {1, 1800.0f / 1920});
}

TEST_F(SafeAreaTest, AnAdapterDestroyedBeforeItsChecksEndStopsThem) {
    SafeAreaAdapter* adapter = MakeAdapter();
    StepFrames(2);
    // Two frames in, the checks are still running on their one timer.
    EXPECT_EQ(Observable::LiveTimerCount(), 1);
    GameObject::DestroyImmediate(&adapter->GetGameObject());
    EXPECT_EQ(Observable::LiveTimerCount(), 0);
    // More frames than the ten checks would need, so a check that outlived the adapter would run
    // here.
    StepFrames(12);
}

}  // namespace
