// The recycling scroll view: which cells are in view, that nodes are reused and filled with the
// cell they now show, the content's size and position, the operations' rules on the scroll
// position, reversed indexes, arrows, drags with inertia, and a scroll view made from a template.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/RectMask2D.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

// Builds lists with a recording fill callback, so a test can compare what the list says is in view
// with what its nodes were really filled with.
class LoopScrollRectTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        _canvas = MakeCanvas();
        StepFrames(1);
    }

    // A list at the screen's centre: a masked viewport that catches the pointer, its content,
    // and a cell template left active (the control hides it).
    LoopScrollRect* MakeList(Vector2 view, Vector2 cell, bool vertical = true, int perLine = 1) {
        GameObject* go = MakeNode("Scroll", _canvas, {0, 0}, view);
        go->AddComponent<Image>();
        go->AddComponent<RectMask2D>();
        GameObject* content = MakeNode("Content", go, {0, 0}, {0, 0});
        // The template stands beside the content, not in it, so it is not one of the cells laid
        // out there.
        GameObject* cellTemplate = MakeNode("Cell", go, {0, 0}, cell);
        cellTemplate->AddComponent<Image>();
        auto* list = go->AddComponent<LoopScrollRect>();
        list->SetContent(content->GetRectTransform());
        list->SetCellTemplate(cellTemplate);
        list->SetVertical(vertical);
        list->SetConstraintCount(perLine);
        // The node's entry is overwritten each time it is reused, so it holds the latest cell,
        // while the vector keeps the order of the calls.
        list->SetFillCallback([this](GameObject* node, int index) {
            _shown[node] = index;
            _fills.push_back(index);
        });
        return list;
    }

    // Every cell of [first, first + count) is in view on a node that was last filled with it,
    // and no other cell is.
    void ExpectShows(const LoopScrollRect& list, int first, int count) {
        // The count comes first, and a mismatch ends this check before single cells are looked up.
        ASSERT_EQ(list.VisibleCellCount(), count);
        // An empty list has no first cell to compare.
        if (count > 0) {
            EXPECT_EQ(list.FirstVisibleCell(), first);
        }
        for (int i = first; i < first + count; ++i) {
            GameObject* node = list.CellNode(i);
            ASSERT_NE(node, nullptr) << "cell " << i;
            EXPECT_TRUE(node->ActiveSelf());
            // A node that was moved to a new cell without being filled again would still carry the
            // old index here.
            EXPECT_EQ(_shown[node], i) << "the node shows another cell";
        }
        // The neighbours on both sides must have no node. At the ends of the list this asks for
        // cell -1 or for the cell after the last, which must also give null.
        EXPECT_EQ(list.CellNode(first - 1), nullptr);
        EXPECT_EQ(list.CellNode(first + count), nullptr);
    }

    GameObject* _canvas = nullptr;
    // The cell each node was last filled with.
    std::map<GameObject*, int> _shown;
    // Cells in the order they were filled; tests clear it to look at a single operation.
    std::vector<int> _fills;
};

TEST_F(LoopScrollRectTest, AHundredEntriesScrolledEndToEndReuseNineNodesAndShowTheirOwnCells) {
    // Eight cells fit exactly; a ninth shows while the view straddles two lines.
    LoopScrollRect* list = MakeList({600, 800}, {600, 100});
    list->RefillCells(100);
    ExpectShows(*list, 0, 8);
    EXPECT_EQ(_fills, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // 100 cells of 100 make 10000, and the view shows 800 of it, so the last position is 9200.
    EXPECT_FLOAT_EQ(list->MaxScrollPosition(), 9200.0f);
    EXPECT_FLOAT_EQ(list->Content()->SizeDelta().y, 10000.0f);

    // Steps of 37 stop at many offsets within a line and now and then on a line's edge, as at
    // 3700, so both cell counts occur.
    for (float at = 0.0f; at <= 9200.0f; at += 37.0f) {
        list->SetScrollPosition(at);
        // At 137, for example, the view covers 137 to 937: cell 1 is partly out at the top and
        // cell 9 partly in at the bottom, nine cells from 1 on.
        const int first = static_cast<int>(at / 100.0f);
        const bool straddles = static_cast<int>(at) % 100 != 0;
        ExpectShows(*list, first, straddles ? 9 : 8);
        EXPECT_FLOAT_EQ(list->Content()->AnchoredPosition().y, at);
    }
    list->SetScrollPosition(1e6f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 9200.0f) << "clamped to the end";
    ExpectShows(*list, 92, 8);
    // The way back takes a different step, so lines are crossed at other offsets, and nodes are
    // reused in the other direction. It ends at 31, from where -5 is clamped to 0.
    for (float at = 9200.0f; at >= 0.0f; at -= 53.0f) list->SetScrollPosition(at);
    list->SetScrollPosition(-5.0f);
    ExpectShows(*list, 0, 8);
    EXPECT_LE(list->CreatedCellCount(), 10);
    // As many nodes as are in view at once in the worst case; scrolling both ways must not add
    // more.
    EXPECT_EQ(list->CreatedCellCount(), 9);
    EXPECT_FALSE(list->CellTemplate()->ActiveSelf()) << "the template is hidden";
}

TEST_F(LoopScrollRectTest, RefillReturnsToTheStartOnlyWhenTheCountChangesAndUpdateKeepsThePlace) {
    LoopScrollRect* list = MakeList({600, 800}, {600, 100});
    list->RefillCells(50);
    list->SetScrollPosition(1000.0f);
    _fills.clear();

    // The same count keeps the position but still fills the visible cells again, since the data
    // behind them may have changed.
    list->RefillCells(50);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 1000.0f);
    EXPECT_EQ(_fills, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17})) << "all in view again";

    // A new count given this way keeps the position as long as it is still within the list.
    list->UpdateCount(60);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 1000.0f);
    ExpectShows(*list, 10, 8);

    // 12 * 100 - 800 = 400, so the old position of 1000 is pulled back to the new end.
    list->UpdateCount(12);  // the end is now at 400
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 400.0f);
    ExpectShows(*list, 4, 8);

    // The count goes from 12 to 30, and a changed count makes RefillCells start from the top.
    list->RefillCells(30);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
    ExpectShows(*list, 0, 8);

    _fills.clear();
    list->RefreshCell(3);
    list->RefreshCell(20);  // not in view
    EXPECT_EQ(_fills, (std::vector<int>{3}));
    _fills.clear();
    list->RefreshCells();
    EXPECT_EQ(_fills.size(), 8u);

    list->RefillCells(0);
    ExpectShows(*list, 0, 0);
    // A negative count is taken as zero.
    list->RefillCells(-3);
    EXPECT_EQ(list->TotalCount(), 0);
}

TEST_F(LoopScrollRectTest, LaysCellsOutInLinesWithPaddingAndSpacing) {
    struct Case {
        const char* name;
        bool vertical;
        int perLine;
        int cell;            // the cell looked at
        Vector2 position;    // its anchored position (centre pivot) in the content
        int visible;         // cells in view at the start
        float contentLength;
    };
    // Cells 100 x 80, spacing (10, 20), padding (5, 7); views 600 x 400 (vertical) and
    // 400 x 600 (horizontal); 20 cells.
    const Case cases[] = {
        // 3 a line; line 1, slot 1: x 5 + 110 + 50, y -(7 + 100 + 40); lines: 7 (20 / 3).
        {"grid", true, 3, 4, {165, -147}, 12, 14 + 7 * 80 + 6 * 20},
        // one a line along x: cell 2 at x 5 + 220 + 50, y -(7 + 40); 4 columns of 110 in 400.
        {"row", false, 1, 2, {275, -47}, 4, 10 + 20 * 100 + 19 * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view is wide for the vertical list and tall for the horizontal one, so mixing up the
        // two axes would change the expected numbers.
        LoopScrollRect* list =
            MakeList(c.vertical ? Vector2{600, 400} : Vector2{400, 600}, {100, 80}, c.vertical,
                     c.perLine);
        list->SetSpacing({10, 20});
        list->SetPadding({5, 7});
        list->RefillCells(20);
        GameObject* node = list->CellNode(c.cell);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->GetRectTransform()->AnchoredPosition(), c.position);
        EXPECT_EQ(node->GetRectTransform()->SizeDelta(), Vector2(100, 80));
        // In the grid, lines start at 7, 107, 207 and 307 within a height of 400 and the fifth
        // would start at 407, so 4 * 3 = 12 cells. In the row, columns start at 5, 115, 225 and
        // 335 within 400 and the fifth at 445, so 4.
        EXPECT_EQ(list->VisibleCellCount(), c.visible);
        const Vector2 size = list->Content()->SizeDelta();
        // Padding counts at both ends, spacing just between lines: 14 + 560 + 120 = 694 for the
        // grid and 10 + 2000 + 190 = 2200 for the row.
        EXPECT_FLOAT_EQ(c.vertical ? size.y : size.x, c.contentLength);
        // Removed at once, so the next case starts without this list under the canvas.
        GameObject::DestroyImmediate(&list->GetGameObject());
    }
}

TEST_F(LoopScrollRectTest, ReversedListsMapCellsFromTheEndAndScrollToCellClamps) {
    LoopScrollRect* list = MakeList({600, 800}, {600, 100});
    list->RefillCells(10);
    EXPECT_EQ(list->GetDataIndex(0), 0);
    // Reversing maps cell i to count - 1 - i, so with 10 entries cell 0 shows entry 9.
    list->SetReverseDirection(true);
    EXPECT_EQ(list->GetDataIndex(0), 9);
    EXPECT_EQ(list->GetDataIndex(9), 0);

    list->RefillCells(100);
    // Takes a cell and not a data index: the list is still reversed, and cell 50 is still found at
    // 50 * 100.
    list->ScrollToCell(50);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 5000.0f);
    ExpectShows(*list, 50, 8);
    // Cell 99 starts at 9900, past the end at 9200, so the view stops there with the cell on its
    // last line.
    list->ScrollToCell(99);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 9200.0f);
    ExpectShows(*list, 92, 8);
    // Has to exist before the call whose warning it is to catch.
    Log::Capture log;
    // The first index past the end: it warns and leaves the position alone.
    list->ScrollToCell(100);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no cell 100"));
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 9200.0f);
}

TEST_F(LoopScrollRectTest, ArrowsHearTheStateWhenSetAndThenEachChange) {
    LoopScrollRect* list = MakeList({600, 800}, {600, 100});
    std::vector<std::string> heard;
    list->SetUpArrow([&](bool on) { heard.push_back(on ? "up" : "-up"); });
    list->SetDownArrow([&](bool on) { heard.push_back(on ? "down" : "-down"); });
    // Each arrow is told its state as soon as it is set. The list is still empty, so there is
    // nothing to scroll to either way.
    EXPECT_EQ(heard, (std::vector<std::string>{"-up", "-down"}));
    heard.clear();

    list->RefillCells(5);  // fits: nothing changes
    EXPECT_TRUE(heard.empty());
    list->RefillCells(20);
    // At the start of a longer list just the lower arrow comes on. The upper one stays off and so
    // is not told again.
    EXPECT_EQ(heard, (std::vector<std::string>{"down"}));
    heard.clear();
    list->SetScrollPosition(300.0f);
    // Still between the two ends, so neither arrow changes and nothing is heard.
    list->SetScrollPosition(600.0f);
    list->SetScrollPosition(1200.0f);  // the end
    EXPECT_EQ(heard, (std::vector<std::string>{"up", "-down"}));
}

TEST_F(LoopScrollRectTest, ADragMovesTheContentWithThePointerAndInertiaCarriesItOnWithinTheList) {
    LoopScrollRect* list = MakeList({600, 800}, {600, 100});
    list->RefillCells(100);
    Vector2 at{540, 960};
    EventSystem::InjectPress(at);
    // These first 10 pixels start the drag without moving the content, so the ten moves of 20
    // below add up to exactly 200.
    at.y += 10;  // the drag begins here
    EventSystem::InjectMove(at);
    for (int i = 0; i < 10; ++i) {
        at.y += 20;
        EventSystem::InjectMove(at);
        StepFrames(1);
    }
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 200.0f) << "pointer up: later cells come in";
    ExpectShows(*list, 2, 8);
    EventSystem::InjectRelease(at);
    // The pointer is up, so movement in this frame comes from the speed the drag left behind.
    StepFrames(1);
    const float thrown = list->ScrollPosition();
    EXPECT_GT(thrown, 200.0f);
    // Enough time for the speed to die away; the frames after it check that the position no longer
    // changes.
    StepSeconds(5.0f);
    const float rest = list->ScrollPosition();
    EXPECT_GT(rest, thrown);
    StepFrames(10);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), rest) << "it came to rest";
    const int first = static_cast<int>(rest / 100.0f);
    ExpectShows(*list, first, static_cast<int>(rest) % 100 == 0 ? 8 : 9);

    // Dragging down past the start stops at the start.
    EventSystem::InjectPress(at);
    // The small move starts the new drag, and the next one goes far beyond the list's length.
    EventSystem::InjectMove({at.x, at.y - 10});
    EventSystem::InjectMove({at.x, at.y - 20000});
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
    EventSystem::InjectRelease({at.x, at.y - 20000});
    // The release comes after a very fast drag, so these frames show that its speed does not carry
    // the list past the start.
    StepFrames(30);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
}

TEST_F(LoopScrollRectTest, AScrollViewFromATemplateFindsItsPartsAndRefusesWorkFromItsOwnFill) {
    // The height of 250 holds two rows of 120 with a gap of 10, and the list runs sideways.
    // Content and Cell are named as strings and have to be found among the children.
    auto t = NodeTemplate::Parse(R"({
        "name": "Scroll", "rect": {"sizeDelta": [300, 250]},
        "components": [
            {"type": "Image"}, {"type": "RectMask2D"},
            {"type": "LoopScrollRect", "content": "Content", "cellTemplate": "Cell",
             "vertical": false, "constraintCount": 2, "spacing": [0, 10],
             "reverseDirection": true}],
        "children": [
            {"name": "Content", "rect": {}},
            {"name": "Cell", "rect": {"sizeDelta": [100, 120]}, "components": [{"type": "Image"}]}
        ]})",
                                 "test");
    ASSERT_NE(t, nullptr);
    GameObject* go = t->Instantiate(_canvas);
    auto* list = go->GetComponent<LoopScrollRect>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->CellTemplate()->ActiveSelf()) << "hidden when it wakes";
    EXPECT_EQ(list->CellSize(), Vector2(100, 120));

    Log::Capture log;
    // Calls back into the list from inside its own fill. If that were let through, the count would
    // end at 3 and the outer fill would go on over cells that had changed.
    list->SetFillCallback([list](GameObject*, int) { list->RefillCells(3); });
    list->RefillCells(7);
    // Two rows across; three columns of 100 in 300: cells 0 to 5.
    EXPECT_EQ(list->TotalCount(), 7);
    // The seventh cell would be in a fourth column, which starts at 300, just outside the view.
    EXPECT_EQ(list->VisibleCellCount(), 6);
    // Reversed with seven entries: 7 - 1 - 0 = 6, which also shows that the count was not replaced
    // by 3.
    EXPECT_EQ(list->GetDataIndex(0), 6);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "called while the cells are being filled"));
}

}  // namespace
