/*
 * Builds small object trees and checks how the interface helpers tint, parent, stretch and switch
 * them. Several helpers fetch a component or add it when it is absent, so the tests look at
 * pointer identity and component counts as well as at properties. Placement is checked from a
 * deliberately disturbed start, so that a reset which does nothing would show.
 */
#include <gtest/gtest.h>

#include "core/UIHelper.h"
#include "platform/ui/Image.h"
#include "testing/CoreFixture.h"

namespace {

using namespace platform;

class UIHelperTest : public CoreTest {};

TEST_F(UIHelperTest, SetGrayColoursOnlyTheActiveSubtree) {
    GameObject* root = GameObject::CreateUI("Root");
    Image* own = root->AddComponent<Image>();
    GameObject* shown = GameObject::CreateUI("Shown", root);
    Image* shownImage = shown->AddComponent<Image>();
    GameObject* hidden = GameObject::CreateUI("Hidden", root);
    Image* hiddenImage = hidden->AddComponent<Image>();
    hidden->SetActive(false);

    // The colour reaches the node itself and its active child. A node that is switched off keeps
    // its colour, so one shown later is not grey until the call is made again.
    UIHelper::SetGray(root, true);
    EXPECT_EQ(own->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(shownImage->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(hiddenImage->GetColor(), Color::White());
    UIHelper::SetGray(root, false);
    EXPECT_EQ(own->GetColor(), Color::White());
}

TEST_F(UIHelperTest, PanelsAreParentedAndStretchedOverTheirLayer) {
    GameObject* layer = GameObject::CreateUI("Normal");
    GameObject* panel = GameObject::Create("Panel");  // a plain node gets a layout rectangle
    panel->GetTransform().SetLocalScale({3, 3, 3});
    UIHelper::SetUIPanelParent(layer, panel);
    // Fetched after the call, because the plain node has no layout rectangle before it.
    RectTransform* r = panel->GetRectTransform();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(panel->Parent(), layer);
    EXPECT_EQ(r->AnchoredPosition3D(), Vector3(0, 0, 0));
    EXPECT_EQ(r->LocalScale(), Vector3(1, 1, 1));
    // Anchors at opposite corners with zero offsets make the panel follow the size of its layer,
    // whatever that is.
    EXPECT_EQ(r->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(r->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(r->OffsetMin(), Vector2(0, 0));
    EXPECT_EQ(r->OffsetMax(), Vector2(0, 0));
}

TEST_F(UIHelperTest, BlackBackgroundCatchesTouchesWithTheGivenAlpha) {
    GameObject* go = GameObject::CreateUI("Bg");
    UIHelper::CheckBlackBg(go, 0.8f);
    Image* image = go->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->RaycastTarget());
    EXPECT_EQ(image->GetColor(), Color(0, 0, 0, 0.8f));
    UIHelper::CheckBlackBg(go, 0.0f);  // the same image again
    std::vector<Image*> images;
    go->GetComponents(images);
    EXPECT_EQ(images.size(), 1u);
}

TEST_F(UIHelperTest, SetParentResetsPlacementWithOrWithoutAParent) {
    GameObject* parent = GameObject::Create("P");
    parent->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 45));
    GameObject* go = GameObject::Create("N");
    go->GetTransform().SetLocalPosition({5, 5, 5});
    go->GetTransform().SetLocalScale({2, 2, 2});
    // A null parent detaches the node to the top level and still resets its placement.
    UIHelper::SetParent(go, nullptr);
    EXPECT_EQ(go->Parent(), nullptr);
    EXPECT_EQ(go->GetTransform().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(go->GetTransform().LocalScale(), Vector3(1, 1, 1));
    UIHelper::SetParent(go, &parent->GetTransform());
    EXPECT_EQ(go->Parent(), parent);
    // The parent is turned by 45 degrees, so an identity world rotation means the child's local
    // rotation cancels the parent's. Position, by contrast, is reset in the parent's space.
    EXPECT_TRUE(go->GetTransform().Rotation().ApproximatelyEquals(Quaternion::Identity()));
    EXPECT_EQ(go->GetTransform().LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(UIHelperTest, ButtonsAndCheckCompAreFetchOrAdd) {
    GameObject* go = GameObject::CreateUI("B");
    Button* b = UIHelper::AddButton(go);
    EXPECT_EQ(b->GetTransition(), Button::Transition::None);
    // Asking by template or by type_info returns the button already there and adds no second one.
    EXPECT_EQ(UIHelper::CheckComp<Button>(go), b);
    EXPECT_EQ(UIHelper::CheckComp(go, typeid(Button)), b);
    UIHelper::SetActive(nullptr, false);  // nothing
    UIHelper::SetActive(&go->GetTransform(), false);
    EXPECT_FALSE(go->ActiveSelf());
}

}  // namespace
