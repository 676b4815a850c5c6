/*
 * Checks the scene graph's basic rules on small hand-built trees: lookup by path, inherited
 * activity, components, rectangle offsets, world placement, sibling order and destruction. Each
 * test builds its own nodes through GameObject, changes them through Transform or RectTransform,
 * and reads the result back from a different side, such as a child's world position after a change
 * to its parent. Destruction is the one part that depends on frames, so that test steps the frame
 * loop between its checks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;

class NodeTest : public PlatformTest {};

// Compares with a tolerance because rotations go through floating-point trigonometry, where a
// quarter turn rarely lands on exact values.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(NodeTest, FindFollowsNamesThroughTheHierarchy) {
    GameObject* root = GameObject::CreateUI("Panel");
    GameObject* box = GameObject::CreateUI("Box", root);
    GameObject* sure = GameObject::CreateUI("Sure", box);
    GameObject* text = GameObject::CreateUI("Text", sure);
    GameObject::CreateUI("Text", box);  // same name elsewhere does not confuse the path

    EXPECT_EQ(root->Find("Box/Sure/Text"), text);
    EXPECT_EQ(root->Find("Box"), box);
    EXPECT_EQ(root->Find("Box/Missing"), nullptr);
    // An empty path finds nothing; it does not mean the node itself.
    EXPECT_EQ(root->Find(""), nullptr);
    EXPECT_EQ(&text->GetTransform().Parent()->GetGameObject(), sure);
    EXPECT_EQ(Scene::FindRoot("Panel"), root);
}

TEST_F(NodeTest, ActiveInHierarchyFollowsEveryAncestor) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    GameObject* c = GameObject::Create("C", b);
    b->SetActive(false);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_FALSE(b->ActiveInHierarchy());
    EXPECT_FALSE(c->ActiveInHierarchy());
    // The node's own flag is untouched by an inactive ancestor; only the hierarchy answer changes.
    EXPECT_TRUE(c->ActiveSelf());
    c->SetActive(false);
    // With the ancestor active again, the node's own flag, cleared one line earlier, is what keeps
    // it inactive.
    b->SetActive(true);
    EXPECT_FALSE(c->ActiveInHierarchy());
    c->SetActive(true);
    EXPECT_TRUE(c->ActiveInHierarchy());
    GameObject* d = GameObject::Create("D");
    d->SetActive(false);
    // Moving an active node under an inactive one must refresh its answer without any SetActive
    // call.
    c->GetTransform().SetParent(&d->GetTransform());
    EXPECT_FALSE(c->ActiveInHierarchy());
}

TEST_F(NodeTest, GetOrAddComponentAddsOnceAndUIPartsBringARectangle) {
    GameObject* go = GameObject::Create("Plain");
    go->GetTransform().SetLocalPosition({1, 2, 3});
    EXPECT_EQ(go->GetRectTransform(), nullptr);
    // Image needs a rectangle, so adding it to a plain node replaces the transform. A Transform
    // reference taken before this call should not be relied on after it.
    Image* image = go->GetOrAddComponent<Image>();
    EXPECT_EQ(go->GetOrAddComponent<Image>(), image);
    ASSERT_NE(go->GetRectTransform(), nullptr);
    // The placement survives the change of transform.
    EXPECT_EQ(go->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    // Lookup by a base class finds the derived component.
    EXPECT_EQ(go->GetComponent<Graphic>(), image);
    EXPECT_EQ(go->GetComponent<Button>(), nullptr);
}

TEST_F(NodeTest, OffsetsAreDerivedFromPositionSizeAndPivot) {
    GameObject* go = GameObject::CreateUI("R");
    RectTransform* r = go->GetRectTransform();
    r->SetPivot({0.5f, 0.5f});
    r->SetAnchoredPosition({10, 20});
    r->SetSizeDelta({100, 40});
    // The lower corner is position minus size times pivot: 10 - 100 * 0.5 = -40 and 20 - 40 * 0.5
    // = 0. The upper one adds the remaining share: 10 + 50 = 60 and 20 + 20 = 40.
    EXPECT_EQ(r->OffsetMin(), Vector2(-40, 0));
    EXPECT_EQ(r->OffsetMax(), Vector2(60, 40));
    // Setting one corner moves only that corner.
    r->SetOffsetMin({0, 0});
    EXPECT_EQ(r->OffsetMin(), Vector2(0, 0));
    EXPECT_EQ(r->OffsetMax(), Vector2(60, 40));
    EXPECT_EQ(r->SizeDelta(), Vector2(60, 40));
    r->SetOffsetMax({0, 0});
    EXPECT_EQ(r->SizeDelta(), Vector2(0, 0));
    EXPECT_EQ(r->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(NodeTest, WorldPlacementComposesAlongParents) {
    GameObject* parent = GameObject::Create("P");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent->GetTransform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("C", parent);
    child->GetTransform().SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turns to
    // (0, 2, 0), and ends at (10, 2, 0).
    ExpectNear(child->GetTransform().Position(), {10, 2, 0});

    child->GetTransform().SetPosition({10, 4, 0});
    // The inverse runs backwards: (0, 4, 0) from the parent, turned back to (4, 0, 0), halved to
    // (2, 0, 0).
    ExpectNear(child->GetTransform().LocalPosition(), {2, 0, 0});

    // Re-parenting keeps the world placement by default.
    child->GetTransform().SetParent(nullptr);
    ExpectNear(child->GetTransform().Position(), {10, 4, 0});
    // With no parent left, the inherited scale and rotation have to move into the local values.
    ExpectNear(child->GetTransform().LocalScale(), {2, 2, 2});
    EXPECT_TRUE(child->GetTransform().Rotation().ApproximatelyEquals(Quaternion::Euler(0, 0, 90)));
}

TEST_F(NodeTest, SiblingOrderAndCycleRefusal) {
    GameObject* p = GameObject::Create("P");
    GameObject* a = GameObject::Create("A", p);
    GameObject* b = GameObject::Create("B", p);
    GameObject* c = GameObject::Create("C", p);
    c->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(p->GetChild(1), a);
    a->GetTransform().SetAsLastSibling();
    EXPECT_EQ(p->GetChild(2), a);
    // The order went from A, B, C to C, A, B and then to C, B, A.
    EXPECT_EQ(b->GetTransform().GetSiblingIndex(), 1);
    EXPECT_EQ(p->GetChild(3), nullptr);

    Log::Capture log;
    // A node cannot go under its own descendant. The call is refused with an error in the log and
    // both parent links stay as they were.
    p->GetTransform().SetParent(&a->GetTransform());
    EXPECT_EQ(p->Parent(), nullptr);
    EXPECT_EQ(a->Parent(), p);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "child of itself"));
}

TEST_F(NodeTest, DestroyHappensAtTheEndOfTheFrameAndWeakRefsSeeIt) {
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C", p);
    WeakRef<GameObject> parentRef(p);
    WeakRef<GameObject> childRef(c);
    GameObject::Destroy(p);
    // Destroy only marks the node, so pointers to it stay usable until the frame ends.
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(p->IsDestroying());
    StepFrames(1);
    EXPECT_FALSE(parentRef);
    // The child goes with its parent although only the parent was destroyed.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Scene::FindRoot("P"), nullptr);

    GameObject* now = GameObject::Create("Now");
    WeakRef<GameObject> nowRef(now);
    // The immediate form clears weak references before it returns, with no frame step.
    GameObject::DestroyImmediate(now);
    EXPECT_FALSE(nowRef);
}

}  // namespace
