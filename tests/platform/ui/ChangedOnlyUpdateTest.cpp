// A frame lays out, lists and hit-tests only what changed: checked against the full work (a
// canvas marked whole every frame, every graphic tested) on the same trees and the same changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

// Builds the tree the tests work on and compares two such trees node by node. Building it twice
// with the same calls gives two trees that can differ later only through how they are updated.
class ChangedOnlyUpdateTest : public UITest {
protected:
    // Panels of rows of cells under the canvas: vertical groups fitted to their rows, rows as
    // horizontal groups, cells alternating images with a preferred height and labels.
    static GameObject* MakeTree(const std::string& name) {
        GameObject* canvas = MakeCanvas(name);
        for (int p = 0; p < 3; ++p) {
            // The panels stand at x = -300, 0 and 300 and are 280 wide, which leaves gaps of 20.
            // The height of 10 is just a start; the fitter replaces it with the height of the
            // rows.
            GameObject* panel = MakeNode("P" + std::to_string(p), canvas,
                                         {static_cast<float>(p * 300 - 300), 0}, {280, 10});
            panel->AddComponent<Image>();
            auto* column = panel->AddComponent<VerticalLayoutGroup>();
            column->SetSpacing(4);
            column->SetChildControlWidth(true);
            column->SetChildControlHeight(true);
            // Rows keep their preferred heights, so the fitted panel height depends directly on
            // the cells inside and a change in one cell travels up to the panel.
            column->SetChildForceExpandHeight(false);
            panel->AddComponent<ContentSizeFitter>()->SetVerticalFit(
                ContentSizeFitter::FitMode::PreferredSize);
            for (int r = 0; r < 3; ++r) {
                GameObject* row = GameObject::CreateUI("R" + std::to_string(r), panel);
                auto* h = row->AddComponent<HorizontalLayoutGroup>();
                h->SetChildControlWidth(true);
                h->SetChildControlHeight(true);
                for (int c = 0; c < 4; ++c) {
                    GameObject* cell = GameObject::CreateUI("C" + std::to_string(c), row);
                    // Cells 0 and 2 have a fixed preferred height of 20, while cells 1 and 3 take
                    // theirs from the text, so both sources of layout sizes are present in each
                    // row.
                    if (c % 2 == 0) {
                        cell->AddComponent<Image>();
                        cell->AddComponent<LayoutElement>()->SetPreferredHeight(20);
                    } else {
                        Text* t = cell->AddComponent<Text>();
                        t->SetFontSize(20);
                        t->SetText("攻击");
                    }
                }
            }
        }
        // A bar stretched along the canvas's bottom edge, its cells sharing its width.
        GameObject* bar = MakeStretched("Bar", canvas);
        // Lowering the upper anchor to 0 leaves a node that stretches in width alone. The size
        // delta then means 40 less than the canvas's width, and a height of 60.
        bar->GetRectTransform()->SetAnchorMax({1, 0});
        bar->GetRectTransform()->SetSizeDelta({-40, 60});
        bar->AddComponent<HorizontalLayoutGroup>()->SetChildControlWidth(true);
        for (int c = 0; c < 3; ++c) {
            auto* cell =
                GameObject::CreateUI("B" + std::to_string(c), bar)->AddComponent<LayoutElement>();
            // Weights 1, 2 and 3, so the cells get different widths and a resized bar changes each
            // of them.
            cell->SetFlexibleWidth(static_cast<float>(c + 1));
        }
        return canvas;
    }

    // Walks both trees in step and compares the values that layout writes. The path in `at` grows
    // with the depth so that a failure names the node.
    static void ExpectSameRects(const GameObject& a, const GameObject& b, const std::string& at) {
        // Also guards the loop below, which indexes b's children by a's count. ASSERT leaves just
        // this call, so the siblings of a mismatched node are still compared.
        ASSERT_EQ(a.ChildCount(), b.ChildCount()) << at;
        const RectTransform* ra = a.GetRectTransform();
        const RectTransform* rb = b.GetRectTransform();
        // A node without a parent or without a RectTransform is not compared itself, but its
        // children are.
        if (ra != nullptr && a.Parent() != nullptr) {
            EXPECT_EQ(ra->AnchoredPosition(), rb->AnchoredPosition()) << at << "/" << a.Name();
            EXPECT_EQ(ra->SizeDelta(), rb->SizeDelta()) << at << "/" << a.Name();
            EXPECT_EQ(ra->AnchorMin(), rb->AnchorMin()) << at << "/" << a.Name();
            EXPECT_EQ(ra->AnchorMax(), rb->AnchorMax()) << at << "/" << a.Name();
        }
        for (int i = 0; i < a.ChildCount(); ++i) {
            ExpectSameRects(*a.GetChild(i), *b.GetChild(i), at + "/" + a.Name());
        }
    }
};

// One change, made the same way on either tree.
using Change = std::function<void(GameObject& canvas)>;

Text* Label(GameObject& canvas, const char* path) {
    return canvas.Find(path)->GetComponent<Text>();
}

TEST_F(ChangedOnlyUpdateTest, LayingOutWhatChangedEndsWhereAFullPassEveryFrameEnds) {
    GameObject* changed = MakeTree("Changed");
    GameObject* full = MakeTree("Full");
    // The changes build on each other: each starts from the tree the earlier ones left, so a
    // hidden row must be shown again before later steps use it. Nodes are looked up by path inside
    // the lambda, which lets one entry work on either tree.
    const std::vector<std::pair<const char*, Change>> changes = {
        {"a longer text", [](GameObject& c) { Label(c, "P0/R1/C1")->SetText("攻击攻击攻击攻击"); }},
        {"a bigger font", [](GameObject& c) { Label(c, "P1/R0/C3")->SetFontSize(34); }},
        {"a preferred height",
         [](GameObject& c) {
             c.Find("P2/R2/C0")->GetComponent<LayoutElement>()->SetPreferredHeight(55);
         }},
        {"a row hidden", [](GameObject& c) { c.Find("P0/R0")->SetActive(false); }},
        {"a row shown again", [](GameObject& c) { c.Find("P0/R0")->SetActive(true); }},
        {"a cell added",
         [](GameObject& c) {
             GameObject* cell = GameObject::CreateUI("C4", c.Find("P1/R1"));
             cell->AddComponent<LayoutElement>()->SetPreferredHeight(40);
         }},
        {"a cell destroyed",
         [](GameObject& c) { GameObject::DestroyImmediate(c.Find("P2/R0/C1")); }},
        {"a row moved to another panel",
         [](GameObject& c) {
             // False keeps the local values instead of the world position. Two panels are
             // affected: the old one has to shrink and the new one has to grow.
             c.Find("P0/R2")->GetTransform().SetParent(&c.Find("P1")->GetTransform(), false);
         }},
        {"rows reordered",
         [](GameObject& c) { c.Find("P1/R0")->GetTransform().SetAsLastSibling(); }},
        {"a group disabled",
         [](GameObject& c) {
             c.Find("P2")->GetComponent<VerticalLayoutGroup>()->SetEnabled(false);
         }},
        {"a group enabled again",
         [](GameObject& c) {
             c.Find("P2")->GetComponent<VerticalLayoutGroup>()->SetEnabled(true);
         }},
        {"more padding",
         [](GameObject& c) {
             c.Find("P0")->GetComponent<VerticalLayoutGroup>()->SetPadding({5, 5, 9, 9});
         }},
        {"a panel resized by hand",
         [](GameObject& c) {
             // The vertical fit drives the height, so the 10 written here is overwritten by the
             // next layout, while the new width stays and is shared out among the cells.
             c.Find("P1")->GetRectTransform()->SetSizeDelta({200, 10});
         }},
        {"a fitter let go",
         [](GameObject& c) {
             c.Find("P2")->GetComponent<ContentSizeFitter>()->SetVerticalFit(
                 ContentSizeFitter::FitMode::Unconstrained);
         }},
        {"the screen resized", [](GameObject&) { Screen::SetSize(720, 1280); }},
        {"a bar cell grown",
         [](GameObject& c) {
             c.Find("Bar/B0")->GetComponent<LayoutElement>()->SetFlexibleWidth(4);
         }},
        {"nothing", [](GameObject&) {}},
    };
    // Lets both trees settle from their construction, so that later differences come from the
    // changes.
    StepFrames(2);
    for (const auto& [what, change] : changes) {
        // The same change goes to both trees before a frame runs. The screen change ignores its
        // argument, so its second call sets a size that is already there.
        change(*changed);
        change(*full);
        // Three frames, because a change may need more than one to settle. The trees must agree
        // after each frame, not just at the end.
        for (int frame = 0; frame < 3; ++frame) {
            // Only the reference tree is marked by hand. The other one gets laid out again only if
            // its setters or hierarchy changes ask for it, so a change that fails to mark shows up
            // as a difference.
            LayoutRebuilder::MarkLayoutForRebuild(*full->GetRectTransform());
            StepFrames(1);
            ExpectSameRects(*changed, *full, std::string(what) + " frame " + std::to_string(frame));
        }
    }
}

// Counts the passes that reach its node.
class PassCounter : public Behaviour, public ILayoutController {
public:
    // Only the horizontal half counts, so one full pass adds one.
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
    ILayoutController* AsLayoutController() override { return this; }
    bool NeedsRectTransform() const override { return true; }
    int passes = 0;
};

TEST_F(ChangedOnlyUpdateTest, AnUnchangedFrameLaysOutNothingAndAChangeOnlyItsLayoutRoot) {
    GameObject* canvas = MakeTree("Canvas");
    // P0 and P1 sit side by side under a canvas that has no layout group, so each panel is the top
    // of its own layout and a pass over one need not reach the other.
    auto* inChanged = canvas->Find("P0")->AddComponent<PassCounter>();
    auto* elsewhere = canvas->Find("P1")->AddComponent<PassCounter>();
    StepFrames(3);
    int settled = inChanged->passes;
    int other = elsewhere->passes;
    // Five idle frames: a layout that marked itself dirty again while running would raise the
    // counts here.
    StepFrames(5);
    EXPECT_EQ(inChanged->passes, settled);
    EXPECT_EQ(elsewhere->passes, other);

    // The label's new width and height can change its row and then the fitted panel, so the pass
    // has to start at P0 and not at the label.
    Label(*canvas, "P0/R1/C1")->SetText("攻击攻击攻击");
    StepFrames(3);
    // Greater rather than an exact number: the rule is that P0 is laid out again, not how many
    // passes that takes.
    EXPECT_GT(inChanged->passes, settled);
    EXPECT_EQ(elsewhere->passes, other);

    // Setting what is already there is no change.
    int now = inChanged->passes;
    // The text and the position are written back unchanged, so the setters must compare before
    // they mark anything.
    Label(*canvas, "P0/R1/C1")->SetText("攻击攻击攻击");
    canvas->Find("P0")->GetRectTransform()->SetAnchoredPosition(
        canvas->Find("P0")->GetRectTransform()->AnchoredPosition());
    StepFrames(2);
    EXPECT_EQ(inChanged->passes, now);
}

// The hit test agrees with testing every graphic, at points over the whole screen.
void ExpectSameHits(const std::string& at) {
    std::vector<RaycastResult> culled;
    std::vector<RaycastResult> every;
    // A grid of 46 by 81 points, 24 pixels apart, edges of a 1080 x 1920 screen included.
    for (float y = 0; y <= 1920; y += 24) {
        for (float x = 0; x <= 1080; x += 24) {
            // Both vectors are reused for each point, so the previous hits are dropped first.
            culled.clear();
            every.clear();
            EventSystem::RaycastAll({x, y}, culled);
            EventSystem::RaycastEveryTarget({x, y}, every);
            // Stops at the first point that differs, and keeps the index below within both lists.
            ASSERT_EQ(culled.size(), every.size()) << at << " at " << x << ", " << y;
            for (size_t i = 0; i < culled.size(); ++i) {
                // Compared by position: the hits must come in the same order and with the same
                // depth, not just be the same set.
                EXPECT_EQ(culled[i].gameObject.Get(), every[i].gameObject.Get()) << at;
                EXPECT_EQ(culled[i].depth, every[i].depth) << at;
            }
        }
    }
}

TEST_F(ChangedOnlyUpdateTest, HitTestingThatSkipsSubtreesFindsWhatTestingEveryGraphicFinds) {
    GameObject* canvas = MakeTree("Canvas");
    // A nested canvas drawn above the rest, a mask, a turned node and a scaled one.
    GameObject* popup = MakeNode("Popup", canvas, {100, 300}, {400, 300});
    Canvas* nested = popup->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    // The nested canvas gets a raycaster of its own beside its own sorting order.
    popup->AddComponent<GraphicRaycaster>();
    popup->AddComponent<Image>();
    GameObject* clip = MakeNode("Clip", popup, {0, 0}, {200, 200});
    clip->AddComponent<RectMask2D>();
    // Big spans -150 to 250 in the clip's space while the mask ends at -100 and 100, so its own
    // rectangle contains points that the mask must reject.
    MakeNode("Big", clip, {50, 50}, {400, 400})->AddComponent<Image>();
    // Turned has no graphic, and its child reaches x = 170 where the parent ends at 150. Skipping
    // the subtree by the parent's rectangle would lose hits on the part that sticks out.
    GameObject* turned = MakeNode("Turned", canvas, {-200, -500}, {300, 80});
    turned->GetTransform().SetLocalEulerAngles({0, 0, 30});
    MakeNode("Inside", turned, {120, 0}, {100, 100})->AddComponent<Image>();
    GameObject* scaled = MakeNode("Scaled", canvas, {250, -600}, {100, 100});
    // The 100 x 100 image becomes 250 x 50 on the canvas, so its unscaled rectangle would be wrong
    // in both directions.
    scaled->GetTransform().SetLocalScale({2.5f, 0.5f, 1});
    scaled->AddComponent<Image>();
    StepFrames(2);
    ExpectSameHits("first");

    // A move, a turn and a hidden subtree: hits must follow the new places and none may come from
    // the old ones or from the popup.
    canvas->Find("P1")->GetRectTransform()->SetAnchoredPosition({-450, 200});
    turned->GetTransform().SetLocalEulerAngles({0, 0, -60});
    popup->SetActive(false);
    StepFrames(1);
    ExpectSameHits("after moves");
}

TEST_F(ChangedOnlyUpdateTest, TheDrawingListFollowsChangesFromOutsideTheCanvasTree) {
    // A world-space canvas under a plain node, seen through a camera.
    GameObject* holder = GameObject::Create("Holder");
    GameObject* world = GameObject::CreateUI("World", holder);
    Canvas* canvas = world->AddComponent<Canvas>();
    canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
    GameObject* eye = GameObject::Create("Eye");
    Camera* camera = eye->AddComponent<Camera>();
    eye->GetTransform().SetPosition({0, 0, -10});
    canvas->SetWorldCamera(camera);
    world->GetRectTransform()->SetSizeDelta({2, 2});
    MakeNode("Box", world, {0, 0}, {1, 1})->AddComponent<Image>();
    StepFrames(1);
    // Reads the list without stepping a frame. After the first reading no StepFrames follows, so
    // Current() has to notice each change by itself.
    auto corner = [] { return UIDrawList::Current().at(0).screenCorners[0]; };
    Vector2 before = corner();

    // The holder is a plain node above the canvas, so nothing inside the canvas's own tree is
    // touched.
    holder->GetTransform().SetPosition({1, 0, 0});
    Vector2 moved = corner();
    EXPECT_GT(moved.x, before.x);

    // The camera makes the same move as the holder, so the box is back at its old place on the
    // screen.
    eye->GetTransform().SetPosition({1, 0, -10});
    EXPECT_FLOAT_EQ(corner().x, before.x);

    // A larger orthographic size shows more of the world, which draws the corner in towards the
    // screen's centre.
    camera->SetOrthographicSize(10);
    EXPECT_NE(corner().x, before.x);

    Screen::SetSize(540, 960);
    camera->SetOrthographicSize(5);
    // With size 5 the screen's height shows 10 units. On 1080 x 1920 that is 192 pixels a unit and
    // the corner, half a unit left of centre, is at 540 - 96 = 444; on 540 x 960 it is at 270 - 48
    // = 222.
    EXPECT_FLOAT_EQ(corner().x, before.x / 2);
}

}  // namespace
