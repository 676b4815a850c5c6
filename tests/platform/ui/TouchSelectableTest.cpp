// Touch selection through injected pointer events: the topmost enabled piece is picked up,
// follows the pointer with its grab offset, and is released on pointer-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/TouchSelectable.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

// A function-local static is built on first use and returned by reference, so the pieces write to
// the same list that SetUp clears and the tests read.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class Piece : public TouchSelectable {
protected:
    void OnSelected(const PointerEventData&) override {
        Heard().push_back("select " + GetGameObject().Name());
    }
    void OnDeselected(const PointerEventData&) override {
        Heard().push_back("deselect " + GetGameObject().Name());
    }
};

class TouchSelectableTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Heard().clear();
        canvas = MakeCanvas();
        StepFrames(1);
    }

    // A 100 x 100 piece at (x, y) from the screen's centre.
    Piece* MakePiece(const std::string& name, float x, float y) {
        GameObject* node = MakeNode(name, canvas, {x, y}, {100, 100});
        node->AddComponent<Image>();
        return node->AddComponent<Piece>();
    }

    static Vector2 Centre() { return {540, 960}; }
    GameObject* canvas = nullptr;
};

TEST_F(TouchSelectableTest, APressPicksTheTopmostPieceAndItFollowsWithItsGrabOffset) {
    Piece* below = MakePiece("Below", 0, 0);
    // The pieces overlap: Below spans x 490 to 590 and Above 510 to 610, so the press at (570,
    // 970) lies in both. The later sibling is on top.
    Piece* above = MakePiece("Above", 20, 0);
    StepFrames(1);
    const Vector3 start = above->GetTransform().Position();

    EventSystem::InjectPress(Centre() + Vector2{30, 10});
    EXPECT_EQ(Heard(), (std::vector<std::string>{"select Above"}));
    EXPECT_EQ(TouchSelectable::Current(), above);
    EventSystem::InjectMove(Centre() + Vector2{130, -40});
    // The pointer moves by (100, -50) and so does the piece. It was grabbed 10 to the right of its
    // centre and 10 above it, and keeps that offset instead of jumping to centre itself on the
    // pointer.
    EXPECT_EQ(above->GetTransform().Position().x, start.x + 100);
    EXPECT_EQ(above->GetTransform().Position().y, start.y - 50);
    EventSystem::InjectRelease(Centre() + Vector2{130, -40});
    EXPECT_EQ(Heard(), (std::vector<std::string>{"select Above", "deselect Above"}));
    EXPECT_EQ(TouchSelectable::Current(), nullptr);
    EXPECT_FALSE(below->IsSelected());
}

TEST_F(TouchSelectableTest, ADisabledPieceIsNotPickedUp) {
    Piece* piece = MakePiece("Piece", 0, 0);
    StepFrames(1);
    // Just the Piece component is switched off; the node stays active and its Image enabled.
    piece->SetEnabled(false);
    Tap(Centre());
    EXPECT_TRUE(Heard().empty());
    piece->SetEnabled(true);
    Tap(Centre());
    EXPECT_EQ(Heard(), (std::vector<std::string>{"select Piece", "deselect Piece"}));
}

TEST_F(TouchSelectableTest, APieceDeactivatedWhileHeldIsDroppedSilently) {
    Piece* piece = MakePiece("Piece", 0, 0);
    StepFrames(1);
    EventSystem::InjectPress(Centre());
    // Deactivating the node gives up the selection at once, before any release arrives.
    piece->GetGameObject().SetActive(false);
    EXPECT_EQ(TouchSelectable::Current(), nullptr);
    EventSystem::InjectRelease(Centre());
    // There is no deselect entry, neither on deactivation nor on the later release. A subclass
    // that undoes its selection in OnDeselected gets no call in this case.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"select Piece"}));
}

}  // namespace
