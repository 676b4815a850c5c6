/*
 * Checks how anchors, pivot, size delta and anchored position turn into rectangles, and how those
 * rectangles respond to parents, scale, rotation and reparenting. The tests set layout values on a
 * child and mostly compare its world corners, which run from lower left through top left and top
 * right to lower right. The parents are centred on their own origin, so a parent of width W has
 * its edges at -W/2 and W/2, which is where the expected numbers start from.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

class RectLayoutTest : public UITest {};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A 1080 x 1920 parent centred on the world origin.
GameObject* PortraitParent() {
    // The default pivot is the centre, so the edges lie at x = -540 and 540, y = -960 and 960.
    GameObject* parent = GameObject::CreateUI("Parent");
    parent->GetRectTransform()->SetSizeDelta({1080, 1920});
    return parent;
}

// One row of layout input with the lower-left and upper-right world corners it must give.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vector2 worldMin, worldMax;
};

// The size is the anchor span plus the size delta, and the pivot sits at the anchored position
// from the anchor point. For "stretched" that is 1080 - 40 = 1040 by 1920 - 60 = 1860 with the
// pivot at (-10, -10), so x runs from -10 - 520 = -530 to 510 and y from -10 - 930 = -940 to 920.
TEST_F(RectLayoutTest, WorldRectanglesFollowAnchorsOffsetsAndPivot) {
    const RectCase cases[] = {
        // Stretched over the parent, inset 10 left, 20 bottom, 30 right, 40 top.
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {-10, -10}, {-530, -940},
         {510, 920}},
        // A band along the top edge, 50 below it.
        {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {-100, 200}, {0, -50}, {-490, 710}, {490, 910}},
        // Anchored to the lower-left corner by its own lower-left corner.
        {"corner", {0, 0}, {0, 0}, {0, 0}, {50, 60}, {100, 200}, {-440, -760}, {-390, -700}},
        // Centred, pivot at the top-right corner.
        {"pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {100, 100}, {0, 0}, {-100, -100}, {0, 0}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = PortraitParent();
        GameObject* child = GameObject::CreateUI("Child", parent);
        RectTransform* r = child->GetRectTransform();
        r->SetAnchorMin(c.anchorMin);
        r->SetAnchorMax(c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.anchoredPosition);
        auto corners = r->WorldCorners();
        ExpectNear(corners[0], Vector3(c.worldMin.x, c.worldMin.y, 0));
        ExpectNear(corners[2], Vector3(c.worldMax.x, c.worldMax.y, 0));
        // Takes the child along, so each row starts with a fresh pair.
        GameObject::DestroyImmediate(parent);
    }
}

TEST_F(RectLayoutTest, OffsetsOnAStretchedChildGiveItsRectangleUnderNestedParents) {
    GameObject* parent = PortraitParent();
    parent->GetTransform().SetLocalPosition({100, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    GameObject* middle = GameObject::CreateUI("Middle", parent);
    RectTransform* m = middle->GetRectTransform();
    m->SetAnchorMin({0, 0});
    m->SetAnchorMax({0.5f, 1});
    // Zero offsets make the rectangle coincide with its anchors, here 540 by 1920.
    m->SetOffsetMin({0, 0});
    m->SetOffsetMax({0, 0});
    GameObject* leaf = GameObject::CreateUI("Leaf", middle);
    RectTransform* l = leaf->GetRectTransform();
    l->SetAnchorMin({0, 0});
    l->SetAnchorMax({1, 1});
    l->SetOffsetMin({10, 20});
    l->SetOffsetMax({-30, -40});
    // The rectangle is in local units, so the parent's scale of 2 does not show: 540 - 10 - 30 =
    // 500 and 1920 - 20 - 40 = 1860.
    EXPECT_EQ(l->GetRect().Size(), Vector2(500, 1860));
    auto corners = l->WorldCorners();
    // The middle node covers the parent's left half: x from -540 to 0 in parent units.
    ExpectNear(corners[0], Vector3(100 + 2 * (-540 + 10), 2 * (-960 + 20), 0));
    ExpectNear(corners[2], Vector3(100 + 2 * (0 - 30), 2 * (960 - 40), 0));
}

TEST_F(RectLayoutTest, LocalPositionIsTiedToTheAnchoredPosition) {
    GameObject* parent = GameObject::CreateUI("Parent");
    parent->GetRectTransform()->SetSizeDelta({100, 100});
    GameObject* child = GameObject::CreateUI("Child", parent);
    RectTransform* r = child->GetRectTransform();
    r->SetAnchorMin({1, 1});
    r->SetAnchorMax({1, 1});
    r->SetAnchoredPosition({-10, -10});
    // The parent's upper-right corner is at (50, 50), and 10 inward from it gives (40, 40).
    ExpectNear(r->LocalPosition(), {40, 40, 0});

    // The parent grows: the child stays anchored to its corner.
    parent->GetRectTransform()->SetSizeDelta({200, 200});
    ExpectNear(r->LocalPosition(), {90, 90, 0});
    EXPECT_EQ(r->AnchoredPosition(), Vector2(-10, -10));

    // Writing the local position writes the anchored position; z is kept apart.
    r->SetLocalPosition({0, 0, 5});
    // Local zero is the parent's centre, which lies 100 left of and 100 below the anchored corner.
    EXPECT_EQ(r->AnchoredPosition(), Vector2(-100, -100));
    EXPECT_EQ(r->AnchoredPosition3D(), Vector3(-100, -100, 5));

    // World writes go through it too.
    parent->GetTransform().SetLocalScale({2, 2, 2});
    r->SetPosition({20, 40, 0});
    // World (20, 40) is local (10, 20) under a scale of 2; less the corner at (100, 100), that
    // leaves (-90, -80).
    EXPECT_EQ(r->AnchoredPosition(), Vector2(-90, -80));
}

TEST_F(RectLayoutTest, ReparentingKeepsTheWorldPlacementOrTheAnchoredOne) {
    GameObject* a = GameObject::CreateUI("A");
    a->GetRectTransform()->SetSizeDelta({400, 400});
    GameObject* b = GameObject::CreateUI("B");
    b->GetRectTransform()->SetSizeDelta({200, 200});
    b->GetTransform().SetLocalPosition({300, 0, 0});
    GameObject* child = MakeNode("C", a, {50, 50}, {10, 10});
    child->GetRectTransform()->SetAnchorMin({0, 0});
    child->GetRectTransform()->SetAnchorMax({0, 0});
    // Read only once the anchors are final, since they take part in the placement.
    Vector3 world = child->GetTransform().Position();

    child->GetTransform().SetParent(&b->GetTransform(), true);
    ExpectNear(child->GetTransform().Position(), world);

    child->GetTransform().SetParent(&a->GetTransform(), false);
    Vector2 kept = child->GetRectTransform()->AnchoredPosition();
    // Passing false keeps the anchored position instead, so the node moves in the world with the
    // corner it is anchored to.
    child->GetTransform().SetParent(&b->GetTransform(), false);
    EXPECT_EQ(child->GetRectTransform()->AnchoredPosition(), kept);
    // The lower-left corner of a 200 by 200 parent is at (-100, -100), and the kept offset counts
    // from there.
    ExpectNear(child->GetTransform().LocalPosition(), {-100 + kept.x, -100 + kept.y, 0});
}

TEST_F(RectLayoutTest, HalfATurnAboutTheVerticalAxisMirrorsTheRectangle) {
    GameObject* figure = MakeNode("Figure", nullptr, {0, 0}, {100, 50});
    // With the pivot at the lower-left corner, the rectangle spans (0, 0) to (100, 50) and turns
    // about its left edge.
    figure->GetRectTransform()->SetPivot({0, 0});
    figure->GetTransform().Rotate({0, 1, 0}, 180);
    auto corners = figure->GetRectTransform()->WorldCorners();
    ExpectNear(corners[2], {-100, 50, 0});
    // Replaces the half turn rather than adding to it. A quarter turn takes (x, y) to (-y, x), so
    // (100, 50) lands on (-50, 100).
    figure->GetTransform().SetLocalEulerAngles({0, 0, 90});
    corners = figure->GetRectTransform()->WorldCorners();
    ExpectNear(corners[2], {-50, 100, 0});
}

TEST_F(RectLayoutTest, InsetFromAParentEdgeAnchorsToThatEdge) {
    GameObject* parent = GameObject::CreateUI("P");
    parent->GetRectTransform()->SetSizeDelta({300, 200});
    RectTransform* r = GameObject::CreateUI("C", parent)->GetRectTransform();
    r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 30);
    // Each call settles one axis and leaves the other alone: x runs from -140 to -110, y from 40
    // to 80.
    r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 40);
    auto corners = r->WorldCorners();
    ExpectNear(corners[1], {-150 + 10, 100 - 20, 0});  // top-left
    ExpectNear(corners[3], {-150 + 40, 100 - 60, 0});  // bottom-right
    // Sets the resulting width itself, whatever share of it the anchors supply.
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_FLOAT_EQ(r->GetRect().width, 50);
}

}  // namespace
