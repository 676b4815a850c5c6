/*
 * Checks the sizes and positions that the layout groups and the size fitter give to nodes. Each
 * test builds a small tree, sets its components, forces a rebuild of the top node and reads the
 * rectangles back. The forced rebuild matters because the results are read before a frame has run;
 * one test also steps a frame to see the same work done by the canvas update. Expected values are
 * written as sums of padding, spacing and child sizes.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

class LayoutGroupTest : public UITest {};

// The node's rectangle in its parent's space: lower-left corner and size.
Rect InParent(GameObject* go) {
    RectTransform* r = go->GetRectTransform();
    Rect own = r->GetRect();
    Vector3 p = r->LocalPosition();
    // The local position is where the pivot is, and GetRect() starts at the lower-left corner
    // measured from that pivot, so their sum is the corner in the parent's space. Scale and
    // rotation are not taken into account.
    return {p.x + own.x, p.y + own.y, own.width, own.height};
}

Text* Label(const char* name, GameObject* parent, int size) {
    Text* t = GameObject::CreateUI(name, parent)->AddComponent<Text>();
    t->SetFontSize(size);
    return t;
}

TEST_F(LayoutGroupTest, ABackgroundFitsItsTextsAfterAnImmediateRebuild) {
    GameObject* canvas = MakeCanvas();
    GameObject* bg = MakeNode("imgOptionBg", canvas, {0, 0}, {600, 10});
    // With the pivot on the top edge the background grows downwards, and y = 0 in its space stays
    // the top edge whatever its height.
    bg->GetRectTransform()->SetPivot({0.5f, 1});
    bg->AddComponent<Image>();
    auto* group = bg->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({20, 20, 20, 20});
    group->SetSpacing(10);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(false);
    bg->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    Text* des = Label("textOptionDes", bg, 30);
    Text* award = Label("textOptionAward", bg, 30);

    des->SetText("休息片刻");
    // 35 full-width characters of 30 in 560 units: 18 to a line, two lines.
    award->SetText("获得一件装备与一百金币并恢复全部生命值和法力值然后继续前进去往下一个房间");
    // Has to follow the text changes: the texts' preferred heights decide the background's height.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*bg->GetRectTransform());

    // Padding 20, one line of 30, spacing 10, two lines of 60 and padding 20 again: 140.
    EXPECT_FLOAT_EQ(bg->GetRectTransform()->GetRect().height, 20 + 30 + 10 + 60 + 20);
    Rect first = InParent(&des->GetGameObject());
    Rect second = InParent(&award->GetGameObject());
    // Children are placed from the top-left corner, inside the padding, full width.
    EXPECT_FLOAT_EQ(first.width, 560);
    // The top edge is y = 0, so the first text starts 20 below it. The second starts at -(20 + 30
    // + 10) = -60.
    EXPECT_FLOAT_EQ(first.YMax(), -20);
    EXPECT_FLOAT_EQ(second.YMax(), -60);
    EXPECT_FLOAT_EQ(second.height, 60);

    // A shorter text: the next frame's canvas update fits the background again.
    award->SetText("金币");
    StepFrames(1);
    // The second text now takes one line, so the total falls from 140 to 110.
    EXPECT_FLOAT_EQ(bg->GetRectTransform()->GetRect().height, 20 + 30 + 10 + 30 + 20);
}

TEST_F(LayoutGroupTest, ARowSharesItsRoomByFlexibleSizesOrAlignsWithoutThem) {
    GameObject* row = MakeNode("Row", nullptr, {0, 0}, {400, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 0, 0});
    group->SetSpacing(20);
    group->SetChildControlWidth(true);
    // With forced expansion off, spare width goes just to the child that asks for it through a
    // flexible width.
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    GameObject* fixed = GameObject::CreateUI("Fixed", row);
    auto* e = fixed->AddComponent<LayoutElement>();
    e->SetPreferredWidth(60);
    GameObject* grow = GameObject::CreateUI("Grow", row);
    auto* g = grow->AddComponent<LayoutElement>();
    g->SetPreferredWidth(40);
    g->SetFlexibleWidth(1);
    GameObject* skipped = GameObject::CreateUI("Skipped", row);
    // An ignored child takes no width and adds no second gap, which the sums below rely on.
    skipped->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row->GetRectTransform());
    // The row is 400 wide with its pivot in the middle, so its left edge is at x = -200.
    EXPECT_FLOAT_EQ(InParent(fixed).x, -200 + 10);
    EXPECT_FLOAT_EQ(InParent(fixed).width, 60);
    EXPECT_FLOAT_EQ(InParent(grow).x, -200 + 10 + 60 + 20);
    // 400 less 20 of padding, 60 for Fixed and one gap of 20 leaves 300, of which 40 is Grow's
    // preferred width and the rest is its flexible share.
    EXPECT_FLOAT_EQ(InParent(grow).width, 400 - 20 - 60 - 20);

    // Nothing flexible: the row keeps the preferred widths and is centred.
    g->SetFlexibleWidth(-1);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row->GetRectTransform());
    // The two widths and the gap make 120. Equal padding on both sides does not shift the centre,
    // so the first child starts at -60.
    float used = 60 + 20 + 40;
    EXPECT_FLOAT_EQ(InParent(fixed).x, -used / 2);
    EXPECT_FLOAT_EQ(InParent(grow).width, 40);
}

TEST_F(LayoutGroupTest, AGridFillsRowByRowFromTheTopLeft) {
    GameObject* grid = MakeNode("Grid", nullptr, {0, 0}, {400, 400});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({100, 50});
    layout->SetSpacing({10, 20});
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(2);
    GameObject* cells[5];
    for (int i = 0; i < 5; ++i) cells[i] = GameObject::CreateUI(std::to_string(i), grid);
    grid->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*grid->GetRectTransform());
    // Five cells in two columns need three rows; the last row holds one cell but counts in full,
    // giving 190.
    EXPECT_FLOAT_EQ(grid->GetRectTransform()->GetRect().height, 3 * 50 + 2 * 20);
    Rect top = grid->GetRectTransform()->GetRect();
    EXPECT_FLOAT_EQ(InParent(cells[0]).x, top.x);
    EXPECT_FLOAT_EQ(InParent(cells[1]).x, top.x + 110);
    // One row down is a cell height of 50 plus a gap of 20. Cell 4 is two rows down, hence 140.
    EXPECT_FLOAT_EQ(InParent(cells[2]).YMax(), top.YMax() - 70);
    EXPECT_FLOAT_EQ(InParent(cells[4]).YMax(), top.YMax() - 140);
    EXPECT_EQ(InParent(cells[4]).Size(), Vector2(100, 50));
}

TEST_F(LayoutGroupTest, AFitterSizesALabelToItsText) {
    GameObject* go = MakeNode("Tip", nullptr, {0, 0}, {10, 10});
    Text* t = go->AddComponent<Text>();
    t->SetFontSize(24);
    // Keeps the label on one line although it starts just 10 wide.
    t->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    t->SetText("Lv.10 攻击");
    auto* fitter = go->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*go->GetRectTransform());
    // Six half-width characters of 12, the space included, and two full-width ones of 24 make 120.
    EXPECT_EQ(go->GetRectTransform()->GetRect().Size(), Vector2(6 * 12 + 2 * 24, 24));
    fitter->SetEnabled(false);  // a disabled fitter leaves the size alone
    t->SetText("x");
    LayoutRebuilder::ForceRebuildLayoutImmediate(*go->GetRectTransform());
    // "x" alone would be 12 wide, so an unchanged 120 shows that the fitter did not run.
    EXPECT_EQ(go->GetRectTransform()->GetRect().Size(), Vector2(120, 24));
}

}  // namespace
