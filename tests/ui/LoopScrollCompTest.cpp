// Items over the recycling scroll view: one item per cell node for the component's life, each
// cell redrawn with the entry it now shows, the two data sources, reversed lists and taps.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/RectMask2D.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/TestItems.h"
#include "ui/UILoopScrollComp.h"

namespace {

using namespace platform;
using ui_test::Entry;
using ui_test::EntryItem;
using ui_test::Host;
using ui_test::MakeEntries;

using List = UILoopScrollComp<EntryItem, Entry>;

// Builds a real scroll control with a content node and a cell template, and a host on the canvas.
// The tests drive the control directly and then compare its cell nodes with the items the list
// component made for them.
class LoopScrollCompTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        GameObject* canvas = MakeCanvas();
        // A 600 x 800 list of cells 600 x 100 at the screen's centre: eight in view.
        GameObject* scroll = MakeTarget("List", canvas, {0, 0}, {600, 800});
        scroll->AddComponent<RectMask2D>();
        _control = scroll->AddComponent<LoopScrollRect>();
        _control->SetContent(GameObject::CreateUI("Content", scroll)->GetRectTransform());
        _control->SetCellTemplate(MakeTarget("Cell", scroll, {0, 0}, {600, 100}));
        StepFrames(1);
        _host = ObjectPool::Get<Host>();
        _host->Awake(canvas);
    }
    void TearDown() override {
        _host.reset();
        UIFrameworkTest::TearDown();
    }

    // The creation counter is attached before any data is given, so items made by the first fill
    // are counted too.
    List* MakeList() {
        List* list = _host->AddLoopScrollComp<EntryItem, Entry>("List");
        list->onCreate = [this](EntryItem*) { ++_created; };
        return list;
    }

    // The item on every cell node in view shows the entry of its own data index.
    void ExpectCellsShowTheirEntries(const std::vector<Entry>& entries) {
        // With no visible cell the loop below would check nothing and still pass.
        ASSERT_GT(_control->VisibleCellCount(), 0);
        const int first = _control->FirstVisibleCell();
        for (int cell = first; cell < first + _control->VisibleCellCount(); ++cell) {
            EntryItem* item = ItemOn(cell);
            ASSERT_NE(item, nullptr);
            // The data index is asked from the control because it can differ from the cell index:
            // in a reversed list of ten, cell 0 shows entry 9.
            const int dataIndex = _control->GetDataIndex(cell);
            EXPECT_EQ(item->index, dataIndex);
            EXPECT_EQ(item->shown, *entries[static_cast<size_t>(dataIndex)]);
        }
    }

    // Finds an item by its node, going through every component of the host and, for those that are
    // lists, through their items. Returns null when no item is bound to that node. The null checks
    // skip components that are not of the requested type.
    EntryItem* ItemOn(int cell) {
        GameObject* node = _control->CellNode(cell);
        EntryItem* found = nullptr;
        for (size_t i = 0; i < _host->CompCount(); ++i) {
            auto* list = _host->GetCompByIndex<List>(static_cast<int>(i));
            for (size_t j = 0; list != nullptr && j < list->CompCount(); ++j) {
                auto* item = list->GetCompByIndex<EntryItem>(static_cast<int>(j));
                if (item != nullptr && item->gameObject.Get() == node) found = item;
            }
        }
        return found;
    }

    LoopScrollRect* _control = nullptr;
    std::shared_ptr<Host> _host;
    int _created = 0;
};

TEST_F(LoopScrollCompTest, AHundredEntriesScrolledEndToEndMakeAtMostTenItemsEachShowingItsEntry) {
    List* list = MakeList();
    const std::vector<Entry> entries = MakeEntries(100);
    list->SetDataList(entries);
    ExpectCellsShowTheirEntries(entries);
    // A step of 45 does not divide the cell height of 100, so most stops cut through cells at the
    // top and bottom edge, where nodes are recycled.
    for (float at = 0.0f; at <= _control->MaxScrollPosition(); at += 45.0f) {
        _control->SetScrollPosition(at);
        ExpectCellsShowTheirEntries(entries);
    }
    _control->SetScrollPosition(_control->MaxScrollPosition());
    ExpectCellsShowTheirEntries(entries);
    // 100 cells of 100 make 10000 units; less the 800 in view, the last position is 9200, which
    // puts cell 92 at the top.
    EXPECT_EQ(_control->FirstVisibleCell(), 92);
    list->SetToPageIndex(10);
    EXPECT_EQ(_control->FirstVisibleCell(), 10);
    ExpectCellsShowTheirEntries(entries);
    // Eight cells fill the view exactly, and a position between two cells, such as 45, touches
    // nine. Ten leaves room for one more, far below the 100 entries.
    EXPECT_LE(_created, 10);
    EXPECT_EQ(static_cast<int>(list->CompCount()), _created) << "one item per cell node";
}

TEST_F(LoopScrollCompTest, TheLastSourceGivenIsTheOneShownAndANullListShowsNothingButStays) {
    List* list = MakeList();
    list->SetDataList(MakeEntries(3, "array"));
    std::vector<Entry> entries = MakeEntries(5, "list");
    // The pointer overload reads the caller's vector in place, so entries must outlive its use by
    // the list.
    list->SetDataList(&entries);
    EXPECT_EQ(_control->TotalCount(), 5);
    ExpectCellsShowTheirEntries(entries);

    // The list is the caller's: a change shows at the next refill.
    entries[1] = ui_test::MakeEntry("changed");
    // Called without an argument, UpdateList refills from the source already set.
    list->UpdateList();
    EXPECT_EQ(ItemOn(1)->shown, "changed");
    entries[2] = ui_test::MakeEntry("one cell");
    list->UpdateCell(2);
    EXPECT_EQ(ItemOn(2)->shown, "one cell");

    // The cast picks the pointer overload for the null.
    list->SetDataList(static_cast<const std::vector<Entry>*>(nullptr));
    EXPECT_EQ(_control->TotalCount(), 0);
    EXPECT_EQ(*list->GetData(1), "changed") << "the source is kept";
    list->UpdateList(nullptr);
    EXPECT_EQ(_control->TotalCount(), 0);

    std::vector<Entry> longer = MakeEntries(30, "long");
    list->UpdateList(&longer);
    _control->SetScrollPosition(1000.0f);
    // Twenty entries are 2000 units high, so the last position is 1200 and the current 1000
    // remains valid. A shorter list could not keep its place.
    longer.resize(20);
    list->UpdateList(&longer);
    EXPECT_EQ(_control->TotalCount(), 20);
    EXPECT_FLOAT_EQ(_control->ScrollPosition(), 1000.0f) << "an update keeps the place";
    ExpectCellsShowTheirEntries(longer);

    list->Clear();
    EXPECT_EQ(_control->TotalCount(), 0);
    // Clear empties the view but keeps the source: the 20 entries of longer can still be read, and
    // index 20, one past the end, gives null.
    EXPECT_EQ(*list->GetData(19), "long19");
    EXPECT_EQ(list->GetData(20), nullptr);
}

TEST_F(LoopScrollCompTest, AReversedListFillsCellZeroWithTheLastEntry) {
    // The direction is set on the control before the list is filled, so the first fill already
    // maps the indices backwards.
    _control->SetReverseDirection(true);
    List* list = MakeList();
    const std::vector<Entry> entries = MakeEntries(10);
    list->SetDataList(entries);
    EntryItem* first = ItemOn(0);
    ASSERT_NE(first, nullptr);
    // Cell 0 of ten maps to 10 - 1 - 0 = 9.
    EXPECT_EQ(first->index, 9);
    EXPECT_EQ(first->shown, "e9");
    ExpectCellsShowTheirEntries(entries);
}

TEST_F(LoopScrollCompTest, ACellTapReportsTheEntryItShowsNowAndArrowsReachTheControl) {
    List* list = MakeList();
    std::vector<std::string> taps;
    list->onClickCallback = [&](const Entry& e, int i) {
        taps.push_back(*e + "@" + std::to_string(i));
    };
    std::vector<bool> down;
    list->SetDownArrow([&](bool on) { down.push_back(on); });
    // The vector is a temporary that ends with this statement, yet the cells drawn after the later
    // scroll must still show its entries.
    list->SetDataList(MakeEntries(100));
    StepSeconds(1.0f);
    // The list spans y 560..1360; cell 3 lies at 960..1060 from the top, 1000 on the screen.
    Tap({540, 1010});
    _control->SetScrollPosition(5000.0f);  // the same node may now show another entry
    StepSeconds(1.0f);
    // The list's upper edge is at y 1360, so y 1010 lies 350 below it: cell 3 at position 0, and
    // 5000 + 350 = 5350, cell 53, after the scroll.
    Tap({540, 1010});
    EXPECT_EQ(taps, (std::vector<std::string>{"e3@3", "e53@53"}));
    // The arrow is reported on a change: off at first, on once entries lie below the view.
    // Position 5000 is still short of the end at 9200, so the scroll adds no report.
    EXPECT_EQ(down, (std::vector<bool>{false, true}));
}

}  // namespace
