/*
 * Injects presses, moves and releases into the event system and checks which nodes hear which
 * events, and in what order. Small recorder components append "node.event" strings to one shared
 * list, which the fixture empties before each test; comparing the whole list catches a missing,
 * extra or misplaced event. Boxes are placed relative to the canvas centre while pointer positions
 * are absolute, so a box at (-200, 0) is pressed at (340, 960). A step that is to be compared
 * alone needs the list cleared before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

std::vector<std::string> gLog;

std::string Name(const Component& c) { return c.GetGameObject().Name(); }

// Press and click, like a tap listener.
class TapRecorder : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    // Stays null until a click arrives, and shows that the press node is still readable while the
    // click handler runs.
    GameObject* lastPress = nullptr;
    void OnPointerDown(PointerEventData&) override { gLog.push_back(Name(*this) + ".down"); }
    void OnPointerClick(PointerEventData& d) override {
        lastPress = d.PressNode();
        gLog.push_back(Name(*this) + ".click");
    }
};

class UpRecorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(PointerEventData&) override { gLog.push_back(Name(*this) + ".down"); }
    void OnPointerUp(PointerEventData&) override { gLog.push_back(Name(*this) + ".up"); }
};

class DragRecorder : public Behaviour,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { gLog.push_back(Name(*this) + ".begin"); }
    void OnDrag(PointerEventData& d) override {
        // The cast gives 26 instead of 26.000000 in the log. It drops fractions, so the tests move
        // by whole units.
        gLog.push_back(Name(*this) + ".drag(" + std::to_string(static_cast<int>(d.delta.x)) + "," +
                       std::to_string(static_cast<int>(d.delta.y)) + ")");
    }
    void OnEndDrag(PointerEventData&) override { gLog.push_back(Name(*this) + ".end"); }
};

class DropRecorder : public Behaviour, public IDropHandler {
public:
    void OnDrop(PointerEventData&) override { gLog.push_back(Name(*this) + ".drop"); }
};

class HoverRecorder : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
public:
    void OnPointerEnter(PointerEventData&) override { gLog.push_back(Name(*this) + ".enter"); }
    void OnPointerExit(PointerEventData&) override { gLog.push_back(Name(*this) + ".exit"); }
};

using Log_ = std::vector<std::string>;

class PointerEventTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        gLog.clear();
        _canvas = MakeCanvas();
    }
    // An image node that catches pointer events, in overlay canvas units (centre 540, 960).
    GameObject* Box(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
        // A null parent means directly under the canvas. The Image is what makes the node
        // hittable.
        GameObject* go = MakeNode(name, parent ? parent : _canvas, at, size);
        go->AddComponent<Image>();
        return go;
    }
    GameObject* _canvas = nullptr;
};

constexpr Vector2 kCentre{540, 960};

TEST_F(PointerEventTest, TheUpperCanvasTakesTheTapUntilItStopsCatchingPointers) {
    auto layer = [&](const char* name, int order) {
        GameObject* go = MakeStretched(name, _canvas);
        Canvas* c = go->AddComponent<Canvas>();
        c->SetOverrideSorting(true);
        c->SetSortingOrder(order);
        go->AddComponent<GraphicRaycaster>();
        return go;
    };
    // The upper canvas comes first among the children: sorting order, not child order, decides.
    GameObject* top = layer("Top", 2000);
    GameObject* normal = layer("Normal", 1000);
    GameObject* panel = MakeStretched("Panel", normal);
    panel->AddComponent<Image>();
    panel->AddComponent<TapRecorder>();
    GameObject* blackBg = MakeStretched("BlackBg", top);
    Image* dim = blackBg->AddComponent<Image>();
    dim->SetColor({0, 0, 0, 0.8f});
    blackBg->AddComponent<TapRecorder>();

    Tap(kCentre);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_EQ(gLog, (Log_{"BlackBg.down", "BlackBg.click"}));
    gLog.clear();
    // The dim image still covers the panel but no longer counts as a hit, so the tap falls through
    // to the lower canvas.
    dim->SetRaycastTarget(false);
    Tap(kCentre);
    EXPECT_EQ(gLog, (Log_{"Panel.down", "Panel.click"}));

    // A nested canvas without its own raycaster takes no hits at all.
    gLog.clear();
    // BlackBg is still not a raycast target here, so Panel was the one remaining candidate and now
    // nobody hears the tap.
    normal->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    Tap(kCentre);
    EXPECT_TRUE(gLog.empty());
}

TEST_F(PointerEventTest, AClickNeedsPressAndReleaseOnTheSameNode) {
    GameObject* a = Box("A", nullptr, {-200, 0}, {100, 100});
    a->AddComponent<TapRecorder>();
    a->AddComponent<UpRecorder>();
    GameObject* b = Box("B", nullptr, {200, 0}, {100, 100});
    b->AddComponent<TapRecorder>();
    Vector2 onA{340, 960};
    Vector2 onB{740, 960};

    Tap(onA);
    // Both components on A hear the press, hence two downs; the release is reported before the
    // click.
    EXPECT_EQ(gLog, (Log_{"A.down", "A.down", "A.up", "A.click"}));
    EXPECT_EQ(a->GetComponent<TapRecorder>()->lastPress, a);

    // Moving off before the release: the pressed node hears the release, nobody clicks.
    gLog.clear();
    EventSystem::InjectPress(onA);
    EventSystem::InjectRelease(onB);
    EXPECT_EQ(gLog, (Log_{"A.down", "A.down", "A.up"}));

    // Off and back on again is still a click (no drag handler, so no drag began).
    gLog.clear();
    EventSystem::InjectPress(onA);
    EventSystem::InjectMove(onB);
    EventSystem::InjectRelease(onA);
    EXPECT_EQ(gLog.back(), "A.click");

    // Nothing under the pointer: nothing happens.
    gLog.clear();
    Tap({10, 10});
    EXPECT_TRUE(gLog.empty());
}

TEST_F(PointerEventTest, ADragThatStartsOnAChildReachesTheAncestorThatHandlesDrags) {
    GameObject* list = Box("List", nullptr, {0, 0}, {600, 600});
    list->AddComponent<DragRecorder>();
    GameObject* page = Box("Page", list, {0, 0}, {200, 200});
    page->AddComponent<TapRecorder>();
    page->AddComponent<UpRecorder>();
    // Bin spans y 1410 to 1510 and List ends at 1260, so the release at y 1460 is over Bin and
    // outside the list being dragged.
    GameObject* bin = Box("Bin", nullptr, {0, 500}, {100, 100});
    bin->AddComponent<DropRecorder>();

    EventSystem::InjectPress(kCentre);
    EventSystem::InjectMove(kCentre + Vector2(4, 0));   // under the threshold: no drag yet
    EventSystem::InjectMove(kCentre + Vector2(30, 0));  // the drag begins
    EXPECT_EQ(EventSystem::Pointer().DragNode(), list);
    EXPECT_EQ(EventSystem::Pointer().PressNode(), nullptr);  // the page let go of the press
    EventSystem::InjectMove(kCentre + Vector2(30, -20));
    EventSystem::InjectMove(kCentre + Vector2(0, 500));
    EventSystem::InjectRelease(kCentre + Vector2(0, 500));
    // Each delta runs from the previous pointer position: the first is 30 - 4 = 26, without the
    // small move under the threshold, and the last is (0 - 30, 500 + 20). The page hears its up
    // when the drag takes over, not at the real release, and the drop comes before the end of the
    // drag.
    EXPECT_EQ(gLog, (Log_{"Page.down", "Page.down", "List.begin", "Page.up", "List.drag(26,0)",
                          "List.drag(0,-20)", "List.drag(-30,520)", "Bin.drop", "List.end"}));
}

TEST_F(PointerEventTest, APressThatBecameADragGivesNoClickEvenOnTheSameNode) {
    GameObject* card = Box("Card", nullptr, {0, 0}, {200, 300});
    card->AddComponent<TapRecorder>();
    card->AddComponent<UpRecorder>();
    card->AddComponent<DragRecorder>();
    EventSystem::InjectPress(kCentre);
    EventSystem::InjectMove(kCentre + Vector2(0, 40));
    EventSystem::InjectRelease(kCentre);
    // One node takes both press and drag here, so it keeps the press: its up waits for the release
    // instead of following begin. Releasing back at the centre first adds a drag of -40.
    EXPECT_EQ(gLog, (Log_{"Card.down", "Card.down", "Card.begin", "Card.drag(0,40)",
                          "Card.drag(0,-40)", "Card.up", "Card.end"}));
    EXPECT_FALSE(EventSystem::IsPointerPressed());
}

TEST_F(PointerEventTest, EnterAndExitFollowTheTopmostHit) {
    GameObject* group = Box("Group", nullptr, {0, 0}, {800, 400});
    group->AddComponent<HoverRecorder>();
    Box("Left", group, {-200, 0}, {200, 200})->AddComponent<HoverRecorder>();
    Box("Right", group, {200, 0}, {200, 200})->AddComponent<HoverRecorder>();
    EventSystem::InjectMove({340, 960});
    EventSystem::InjectMove({740, 960});
    EventSystem::InjectMove({540, 960});
    EventSystem::InjectLeave();
    // Enter goes from the hit child up to its parent. Group stays entered while the pointer passes
    // from Left to Right and onto its own bare middle, so it logs one enter and, when the pointer
    // leaves, one exit.
    EXPECT_EQ(gLog, (Log_{"Left.enter", "Group.enter", "Left.exit", "Right.enter", "Right.exit",
                          "Group.exit"}));
}

TEST_F(PointerEventTest, HandlersThatAreOffOrDestroyTheirNodeAreSafe) {
    GameObject* parent = Box("Parent", nullptr, {0, 0}, {400, 400});
    parent->AddComponent<TapRecorder>();
    GameObject* child = Box("Child", parent, {0, 0}, {100, 100});
    child->AddComponent<TapRecorder>()->SetEnabled(false);
    // A disabled handler does not stop the event on its way up.
    Tap(kCentre);
    EXPECT_EQ(gLog, (Log_{"Parent.down", "Parent.click"}));

    // Destroys its own node in the middle of the dispatch, which leaves the event system with a
    // press whose node is gone.
    struct Destroyer : Behaviour, IPointerDownHandler {
        void OnPointerDown(PointerEventData&) override {
            GameObject::DestroyImmediate(&GetGameObject());
        }
    };
    gLog.clear();
    child->AddComponent<Destroyer>();
    EventSystem::InjectPress(kCentre);
    EventSystem::InjectMove(kCentre + Vector2(50, 0));
    EventSystem::InjectRelease(kCentre + Vector2(50, 0));
    // The child's handler took the press, so Parent got no down; with the pressed node gone, the
    // move and the release over Parent bring it no click either.
    EXPECT_TRUE(gLog.empty());

    struct Thrower : Behaviour, IPointerClickHandler {
        void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
    };
    parent->AddComponent<Thrower>();
    Log::Capture log;
    Tap(kCentre);
    // The exception does not escape the dispatch: the recorder on the same node has logged its
    // click, Tap returns normally, and the message ends up in the error log.
    EXPECT_EQ(gLog.back(), "Parent.click");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

}  // namespace
