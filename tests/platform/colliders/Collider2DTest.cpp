// The overlap pass: which pairs send enter and exit, to whom, and what disabling, deactivating
// and moving colliders do to the pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/colliders/BoxCollider2D.h"
#include "platform/colliders/ITriggerHandler2D.h"
#include "platform/colliders/Physics2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;

// The one list that the handlers write to and the tests read. It lives as long as the process, so
// SetUp and Pass clear it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Writes "<own node> enter <other node>" for each event it hears.
class Recorder : public Behaviour, public ITriggerHandler2D {
public:
    void OnTriggerEnter2D(BoxCollider2D& other) override { Note("enter", other); }
    void OnTriggerExit2D(BoxCollider2D& other) override { Note("exit", other); }

private:
    void Note(const char* what, BoxCollider2D& other) {
        // The receiver's name comes first, so "A enter B" and "B enter A" are the two halves of
        // one pair.
        Heard().push_back(GetGameObject().Name() + " " + what + " " +
                          other.GetGameObject().Name());
    }
};

class Collider2DTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Heard().clear();
    }

    // A 100 x 100 box centred at (x, y).
    static BoxCollider2D* Box(const std::string& name, float x, float y, bool trigger) {
        GameObject* node = GameObject::CreateUI(name);
        // No collider size is set here, so the box takes its 100 x 100 from the node's rectangle.
        node->GetRectTransform()->SetSizeDelta({100, 100});
        node->GetTransform().SetPosition({x, y, 0});
        auto* c = node->AddComponent<BoxCollider2D>();
        c->SetIsTrigger(trigger);
        // The recorder sits on the collider's own node, which is where the events are delivered.
        node->AddComponent<Recorder>();
        return c;
    }

    static std::vector<std::string> Pass() {
        // Clearing first means that the returned copy holds the events of this one frame and
        // nothing older.
        Heard().clear();
        StepFrames(1);
        return Heard();
    }
};

using Lines = std::vector<std::string>;

TEST_F(Collider2DTest, PairsAreTrackedOnlyWhileOneOfThemIsATrigger) {
    struct Case {
        bool aTrigger, bTrigger;
        float bx;
        Lines expected;
    };
    // Each box reaches 50 from its centre: at a distance of 100 the edges just meet, and at 99.5
    // the boxes overlap by 0.5.
    const Case cases[] = {
        {true, false, 50, {"A enter B", "B enter A"}},
        {false, true, 50, {"A enter B", "B enter A"}},
        {true, true, 50, {"A enter B", "B enter A"}},
        {false, false, 50, {}},
        {true, false, 100, {}},  // edges touch: no overlap
        {true, false, 99.5f, {"A enter B", "B enter A"}},
        {true, false, 300, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.aTrigger << c.bTrigger << " bx " << c.bx);
        // The boxes of the case before are dropped, or they would pair with the new ones.
        Scene::ResetForTests();
        Box("A", 0, 0, c.aTrigger);
        Box("B", c.bx, 0, c.bTrigger);
        EXPECT_EQ(Pass(), c.expected);
        EXPECT_EQ(Pass(), Lines{}) << "a lasting overlap is reported once";
    }
}

TEST_F(Collider2DTest, MovingApartOrLosingTheTriggerSendsExitToBoth) {
    BoxCollider2D* a = Box("A", 0, 0, true);
    BoxCollider2D* b = Box("B", 50, 0, false);
    // The pair has to be known from an earlier pass before an exit can be sent for it.
    Pass();
    ASSERT_TRUE(Physics2D::AreTouching(*a, *b));
    // A ends at 50 and B now begins at 100, so they are 50 apart.
    b->GetTransform().SetPosition({150, 0, 0});
    EXPECT_EQ(Pass(), (Lines{"A exit B", "B exit A"}));
    b->GetTransform().SetPosition({50, 0, 0});
    EXPECT_EQ(Pass(), (Lines{"A enter B", "B enter A"}));
    // The boxes still overlap, but with no trigger left the pair is no longer tracked, and that
    // counts as an exit.
    a->SetIsTrigger(false);
    EXPECT_EQ(Pass(), (Lines{"A exit B", "B exit A"}));
    EXPECT_FALSE(Physics2D::AreTouching(*a, *b));
}

TEST_F(Collider2DTest, DisablingForgetsWithoutExitAndEnablingReportsEnterAgain) {
    BoxCollider2D* a = Box("A", 0, 0, true);
    Box("B", 50, 0, false);
    // B and C are not triggers and give no pair with each other, so the two pairs below both
    // include A.
    Box("C", -50, 0, false);
    EXPECT_EQ(Pass(), (Lines{"A enter B", "B enter A", "A enter C", "C enter A"}));

    a->SetEnabled(false);
    EXPECT_EQ(Pass(), Lines{}) << "no exit for a disabled collider";
    a->SetEnabled(true);
    // Enabled again it is the newest collider: its pairs come after the others'.
    EXPECT_EQ(Pass(), (Lines{"B enter A", "A enter B", "C enter A", "A enter C"}));

    // Disabled and enabled within one frame: the pairs are found anew all the same.
    a->SetEnabled(false);
    a->SetEnabled(true);
    // Two pairs with two receivers each give 4 events, although no pass ran while A was disabled.
    EXPECT_EQ(Pass().size(), 4u);
}

TEST_F(Collider2DTest, DeactivatingOrDestroyingANodeForgetsItsPairs) {
    BoxCollider2D* a = Box("A", 0, 0, true);
    BoxCollider2D* b = Box("B", 50, 0, false);
    Pass();
    b->GetGameObject().SetActive(false);
    // As with disabling, the pair is forgotten silently, and activating the node finds it again as
    // a new one.
    EXPECT_EQ(Pass(), Lines{});
    EXPECT_FALSE(Physics2D::AreTouching(*a, *b));
    b->GetGameObject().SetActive(true);
    EXPECT_EQ(Pass(), (Lines{"A enter B", "B enter A"}));
    // From here on `b` points to a destroyed component and must not be used.
    GameObject::DestroyImmediate(&b->GetGameObject());
    EXPECT_EQ(Pass(), Lines{});
    EXPECT_EQ(Physics2D::ColliderCount(), 1u);
}

TEST_F(Collider2DTest, TheBoxFollowsScaleOffsetAndSize) {
    BoxCollider2D* a = Box("A", 0, 0, true);
    BoxCollider2D* b = Box("B", 90, 0, false);
    // Scaled to 0.65 the two 100-wide boxes reach 32.5 and 57.5 from x 0 and 90: apart.
    a->GetTransform().SetLocalScale({0.65f, 0.65f, 0.65f});
    b->GetTransform().SetLocalScale({0.65f, 0.65f, 0.65f});
    EXPECT_EQ(Pass(), Lines{});
    // The offset is scaled with the node: -40 x 0.65 = -26. B's centre moves to 64 and its left
    // edge to 31.5, just inside A's right edge at 32.5.
    b->SetOffset({-40, 0});  // 26 world units to the left
    EXPECT_EQ(Pass(), (Lines{"A enter B", "B enter A"}));
    b->SetOffset({0, 0});
    // 200 x 0.65 = 130 wide, so B reaches 65 to the left of 90, to 25, and overlaps A again.
    b->SetSize({200, 100});
    Pass();
    EXPECT_TRUE(Physics2D::AreTouching(*a, *b)) << "the wider box reaches A";
}

// A handler that disables the other collider as it hears of it: the other's pending enter is
// dropped.
class Disabler : public Behaviour, public ITriggerHandler2D {
public:
    void OnTriggerEnter2D(BoxCollider2D& other) override {
        Heard().push_back(GetGameObject().Name() + " enter " + other.GetGameObject().Name());
        // This runs while the pass is still sending events, so the pass has to check a receiver
        // again before each delivery.
        other.SetEnabled(false);
    }
    void OnTriggerExit2D(BoxCollider2D&) override {}
};

TEST_F(Collider2DTest, AHandlerThatDisablesTheOtherDropsItsEvent) {
    // A is built by hand because Box would add a Recorder, and its line would stand beside the
    // Disabler's.
    GameObject* node = GameObject::CreateUI("A");
    node->GetRectTransform()->SetSizeDelta({100, 100});
    node->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    node->AddComponent<Disabler>();
    Box("B", 50, 0, false);
    // B has a Recorder, so a delivered event would have added "B enter A".
    EXPECT_EQ(Pass(), (Lines{"A enter B"}));
    EXPECT_EQ(Pass(), Lines{});
}

}  // namespace
