/*
 * Checks how canvases turn units into screen pixels and back, and in what order their images are
 * drawn. The screen size is set first, a canvas is built or resized from it, and the resulting
 * rectangles, corners or points are compared with hand-computed values. The camera tests use the
 * UIRoot prefab, whose canvas is 1920 units high, while the overlay tests build a bare canvas.
 * Screen size is global state, so a test whose numbers depend on it sets it itself.
 */
#include <gtest/gtest.h>

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIDrawList.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

class CanvasCameraTest : public UITest {};

void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-2f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// Needs the prefab to have a node named UICanvas that carries the Canvas; a missing node would be
// dereferenced here.
Canvas* RootCanvas(GameObject* uiRoot) { return uiRoot->Find("UICanvas")->GetComponent<Canvas>(); }

TEST_F(CanvasCameraTest, TheRootCanvasKeepsItsReferenceHeightAndFollowsTheAspect) {
    struct Case {
        int w, h;
        Vector2 canvasSize;
    };
    const Case cases[] = {
        {1080, 1920, {1080, 1920}},
        {720, 1280, {1080, 1920}},
        {1080, 2340, {1080.0f * 1920 / 2340, 1920}},
        {1440, 2560, {1080, 1920}},
    };
    GameObject* root = NodeTemplate::Instantiate("Prefab/UI/UIRoot", nullptr);
    RectTransform* canvas = RootCanvas(root)->GetGameObject().GetRectTransform();
    // A cut-out is set before the loop so that the first SetSize has something to clear.
    Screen::SetSafeArea({0, 40, 1080, 1800});
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 40, 1080, 1800));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        // A new screen has no cut-outs until the front end says so.
        EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, static_cast<float>(c.w), static_cast<float>(c.h)));
        // The height stays 1920 and the width follows the aspect: 1080 x 2340 gives 1080 * 1920 /
        // 2340, about 886 units, while 720 x 1280 has the reference aspect and gives 1080.
        ExpectNear(canvas->GetRect().Size(), c.canvasSize);
        // One canvas unit is one world unit, centred in front of the camera.
        EXPECT_NEAR(canvas->LossyScale().x, 1.0f, 1e-5f);
        EXPECT_NEAR(canvas->Position().z, 0.0f, 1e-4f);
    }
}

TEST_F(CanvasCameraTest, AnotherReferenceHeightGivesItsOwnDesignSize) {
    // Landscape screens against a reference height of 1080: the canvas height stays 1080 and the
    // width is the screen's aspect times it.
    struct Case {
        int w, h;
        float width;
    };
    const Case cases[] = {{2400, 1080, 2400}, {2340, 1080, 2340}, {2560, 1440, 1920}};
    GameObject* go = MakeCanvas();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    // A match of 1 scales by height alone, which is why 2560 x 1440 gives 2560 / 1440 * 1080 =
    // 1920 units of width.
    scaler->SetMatchWidthOrHeight(1);
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        ExpectNear(go->GetRectTransform()->GetRect().Size(), {c.width, 1080});
    }
}

TEST_F(CanvasCameraTest, ScreenPointsMapToCanvasPointsThroughTheCamera) {
    Screen::SetSize(720, 1280);
    GameObject* root = NodeTemplate::Instantiate("Prefab/UI/UIRoot", nullptr);
    Canvas* canvas = RootCanvas(root);
    Camera* camera = canvas->EventCamera();
    ASSERT_NE(camera, nullptr);
    // The offset is from the canvas's centre, so the node lies to the right of it and below it.
    GameObject* node = MakeNode("N", &canvas->GetGameObject(), {270, -480}, {100, 100});
    Vector2 screen =
        RectTransformUtility::WorldToScreenPoint(camera, node->GetTransform().Position());
    // 270 canvas units right of centre on a 1080-unit-wide canvas shown 720 pixels wide.
    ExpectNear(screen, {360 + 180, 640 - 320});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *node->GetRectTransform(), {360 + 180 + 20, 640 - 320 - 10}, camera, local));
    // One pixel is 1080 / 720 = 1.5 canvas units, so 20 pixels right and 10 down of the node's
    // centre become 30 and -15 in its own space.
    ExpectNear(local, {30, -15});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*node->GetRectTransform(),
                                                                   screen, camera));
    // The third component is the distance from the camera. 100 lands on z = 0, the plane of the
    // canvas, so the world x equals the node's 270 canvas units.
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 100});
    EXPECT_NEAR(world.x, 270, 1e-2f);
    EXPECT_NEAR(world.z, 0, 1e-3f);
}

TEST_F(CanvasCameraTest, AnOverlayCanvasDrawsInScreenPixels) {
    Screen::SetSize(800, 600);
    GameObject* canvas = MakeCanvas();
    GameObject* box = MakeNode("Box", canvas, {100, 50}, {200, 100});
    box->AddComponent<Image>();
    std::vector<UIDrawItem> items;
    UIDrawList::Build(items);
    ASSERT_EQ(items.size(), 1u);
    // The screen's centre is (400, 300), so the box's centre is at (500, 350). Half its size is
    // (100, 50), which puts corner 0, the lower left, at (400, 300) and corner 2, the upper right,
    // at (600, 400).
    ExpectNear(items[0].screenCorners[0], {400, 300});
    ExpectNear(items[0].screenCorners[2], {600, 400});
    EXPECT_EQ(items[0].canvas, canvas->GetComponent<Canvas>());
}

TEST_F(CanvasCameraTest, SortingDecidesDrawingOrderBeforeHierarchy) {
    GameObject* root = MakeCanvas();
    // Adds a canvas under the root with one image below it, so each nested canvas contributes
    // exactly one draw item that can be recognised by its canvas pointer.
    auto nested = [&](const char* name, int order, bool overrides) {
        GameObject* go = MakeStretched(name, root);
        Canvas* c = go->AddComponent<Canvas>();
        c->SetOverrideSorting(overrides);
        c->SetSortingOrder(order);
        MakeStretched(std::string(name) + "Image", go)->AddComponent<Image>();
        return c;
    };
    Canvas* top = nested("Top", 2000, true);
    Canvas* normal = nested("Normal", 1000, true);
    Canvas* inherit = nested("Inherit", 5000, false);  // draws in the root's batch
    // Added last, yet expected first: the root's own image lies beneath what its children draw.
    root->AddComponent<Image>();
    std::vector<UIDrawItem> items;
    UIDrawList::Build(items);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].canvas, root->GetComponent<Canvas>());
    EXPECT_EQ(items[1].canvas, inherit);
    EXPECT_EQ(items[2].canvas, normal);
    EXPECT_EQ(items[3].canvas, top);
    // Without the override the canvas's own 5000 is ignored and the root's 0 applies. That is why
    // Inherit draws before Normal and Top although it comes after them in the hierarchy.
    EXPECT_EQ(inherit->EffectiveSortingOrder(), 0);
    EXPECT_EQ(top->EffectiveSortingOrder(), 2000);
    EXPECT_FALSE(top->IsRootCanvas());
}

}  // namespace
