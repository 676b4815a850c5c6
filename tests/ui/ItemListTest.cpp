// Item grids bound to their template or grown from the item pool, the item pool itself, and
// item taps.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameObjectPool.h"
#include "core/ObjectPool.h"
#include "platform/base/InvalidCastError.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/ui/EventSystem.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/TestItems.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemName.h"
#include "ui/UIItemPool.h"

namespace {

using namespace platform;
using ui_test::Entry;
using ui_test::EntryItem;
using ui_test::Host;
using ui_test::MakeEntry;

using Grid = UIItemGrid<EntryItem, Entry>;

// A template path doubles as the grid's item type and as the key of the item pool queue and of the
// GameObjectPool entry. Two distinct paths let the tests see items of one type leave while the
// other type takes over.
const std::string kLabel = "Prefab/UI/TestItem/Label";
const std::string kBadge = "Prefab/UI/TestItem/Badge";

// Gives the tests a canvas, a host that owns the grids, and the fixture templates as asset root.
// Grids are added through the host.
class ItemListTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        Paths::SetAssetRoot(ui_test::FixtureRoot());
        // The typed grid and item pool tests read this component's state through FindPool and
        // Root, so it is put into the scene before the host exists.
        GameObject::Create("GameObjectPool")->AddComponent<GameObjectPool>();
        _canvas = MakeCanvas();
        _host = ObjectPool::Get<Host>();
        _host->Awake(_canvas);
    }
    void TearDown() override {
        _host.reset();
        UIFrameworkTest::TearDown();
        // The asset root is static state shared by the whole process. Without this line a later
        // test would still look for its templates in the fixture folder.
        Paths::SetAssetRoot(Paths::DefaultAssetRoot());
    }

    // A grid node with children nodes under the canvas.
    GameObject* GridNode(int children) {
        GameObject* go = GameObject::CreateUI("Grid", _canvas);
        for (int i = 0; i < children; ++i) MakeTarget("Child" + std::to_string(i), go);
        return go;
    }

    // The {true} goes in as the creation arguments and makes the grid take the node's existing
    // children as its items. The children must therefore be there before AddComp runs.
    Grid* TemplateGrid(int children) { return _host->AddComp<Grid>(GridNode(children), {true}); }

    // Reads visibility in child node order, which differs from the grid's list order once Exchange
    // has been called.
    static std::vector<bool> Shown(const GameObject* grid) {
        std::vector<bool> shown;
        for (int i = 0; i < grid->ChildCount(); ++i) {
            shown.push_back(grid->GetChild(i)->ActiveSelf());
        }
        return shown;
    }

    GameObject* _canvas = nullptr;
    std::shared_ptr<Host> _host;
};

TEST_F(ItemListTest, ATemplateGridHidesSurplusChildrenAndShowsThemAgainWithoutThePool) {
    Grid* grid = TemplateGrid(5);
    GameObject* node = grid->gameObject.Get();
    ASSERT_EQ(grid->Count(), 5);
    // Binding renames the children to their index: the node made as "Child3" is now "3".
    EXPECT_EQ(node->GetChild(3)->Name(), "3");
    EXPECT_TRUE(grid->ItemType().empty());

    std::vector<int> refreshed;
    auto record = [&](EntryItem* item, int i) {
        // The callback must get the item that sits at that same list position.
        EXPECT_EQ(item, grid->GetItem(i));
        refreshed.push_back(i);
    };
    grid->OnRefresh(3, record);
    EXPECT_EQ(Shown(node), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(refreshed, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(grid->Count(), 5) << "hidden items stay in the list";

    refreshed.clear();
    grid->OnRefresh(5, record);
    EXPECT_EQ(Shown(node), (std::vector<bool>(5, true)));
    EXPECT_EQ(refreshed, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(UIItemPool::QueuedCount(""), 0u);

    // Growing without an item type: logged once, and the grid shows what it has.
    Log::Capture log;
    refreshed.clear();
    grid->OnRefresh(7, record);
    grid->OnRefresh(6, record);
    // Both oversized requests redraw the five items at hand, so 5 + 5 = 10 callbacks, and neither
    // index 5 nor 6 is reported.
    EXPECT_EQ(refreshed.size(), 10u);
    EXPECT_EQ(grid->Count(), 5);
    EXPECT_EQ(log.Lines().size(), 1u);

    // Disabling keeps a template grid's items.
    grid->Disable();
    EXPECT_EQ(grid->Count(), 5);
    // GetItem answers an index outside the list with null on both sides, unlike Exchange, which
    // throws.
    EXPECT_EQ(grid->GetItem(5), nullptr);
    EXPECT_EQ(grid->GetItem(-1), nullptr);
    EXPECT_EQ(grid->ToArray().size(), 5u);
}

TEST_F(ItemListTest, SetDataListShowsEntriesOnExistingItemsAndHidesTheRestAndNullEntries) {
    Grid* grid = TemplateGrid(4);
    GameObject* node = grid->gameObject.Get();
    grid->SetDataList(std::vector<Entry>{MakeEntry("a"), MakeEntry("b")});
    EXPECT_EQ(Shown(node), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(grid->GetItem(1)->shown, "b");
    EXPECT_EQ(grid->GetItem(1)->index, 1);

    // A null entry hides the item at its position but does not shift the others: "z" still lands
    // on item 2 and "w" on item 3.
    grid->SetDataList(std::vector<Entry>{MakeEntry("x"), nullptr, MakeEntry("z"), MakeEntry("w")});
    EXPECT_EQ(Shown(node), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(grid->GetItem(1)->shown, "b") << "a hidden item is not redrawn";
    EXPECT_EQ(grid->GetItem(3)->shown, "w");

    // UpdateItem redraws and leaves the index and the visibility alone.
    grid->UpdateItem(1, MakeEntry("late"));
    EXPECT_EQ(grid->GetItem(1)->shown, "late");
    // Item 1 was hidden by the null entry above; the new text is drawn on it while it stays
    // hidden.
    EXPECT_FALSE(grid->GetItem(1)->ActiveSelf());
    // An index past the end is ignored rather than thrown.
    grid->UpdateItem(9, MakeEntry("none"));

    // Exchange swaps list entries, not nodes.
    EntryItem* first = grid->GetItem(0);
    EntryItem* last = grid->GetItem(3);
    grid->Exchange(0, 3);
    EXPECT_EQ(grid->GetItem(0), last);
    EXPECT_EQ(grid->GetItem(3), first);
    // Child 0 is still the node of the item that now sits at list position 3, so list order and
    // node order have parted.
    EXPECT_EQ(node->GetChild(0), first->gameObject.Get());
    // With four items the highest index is 3, so 4 is the first one refused.
    EXPECT_THROW(grid->Exchange(0, 4), std::out_of_range);
}

TEST_F(ItemListTest, ATypedGridGrowsFromThePoolAndPutsItsItemsBackOnATypeChangeAndWhenDisabled) {
    // Created without arguments on a node without children, the grid starts empty and gets its
    // items from the path given with the data.
    Grid* grid = _host->AddComp<Grid>(GridNode(0));
    std::vector<std::string> shown;
    grid->SetDataList(kLabel, ui_test::MakeEntries(3));
    ASSERT_EQ(grid->Count(), 3);
    EXPECT_EQ(grid->ItemType(), kLabel);
    EXPECT_EQ(grid->GetItem(2)->shown, "e2");
    EXPECT_EQ(grid->GetItem(2)->gameObject.Get()->Parent(), grid->gameObject.Get());
    // The count matches the three label nodes taken from the scene pool for the three entries.
    EXPECT_EQ(GameObjectPool::FindPool(kLabel)->RefCount(), 3);
    EntryItem* firstLabel = grid->GetItem(0);

    // Asking for another type returns all three labels to their queue before the two badges are
    // made. The null callback means the items appear without a refresh call.
    grid->OnRefresh(kBadge, 2, nullptr);
    EXPECT_EQ(UIItemPool::QueuedCount(kLabel), 3u);
    EXPECT_EQ(grid->Count(), 2);
    EXPECT_EQ(grid->ItemType(), kBadge);
    EXPECT_EQ(grid->GetItem(0)->gameObject.Get()->Name(), "Badge");
    EXPECT_EQ(firstLabel->disables, 1);
    // A queued item's node is parked under the pool's root, so it no longer counts as a child of
    // the grid.
    EXPECT_EQ(firstLabel->gameObject.Get()->Parent(), &GameObjectPool::Root()->GetGameObject());

    // A pool-grown grid gives up its items and its type when disabled, where a template grid keeps
    // its items.
    grid->Disable();
    EXPECT_EQ(grid->Count(), 0);
    EXPECT_TRUE(grid->ItemType().empty());
    EXPECT_EQ(UIItemPool::QueuedCount(kBadge), 2u);

    // Back to labels: the queued ones come back, bound once, enabled again, oldest first.
    grid->OnRefresh(kLabel, 2, nullptr);
    EXPECT_EQ(grid->GetItem(0), firstLabel);
    // One enable when the item was made and one on its return from the queue.
    EXPECT_EQ(firstLabel->enables, 2);
    // Three labels were queued and two were taken out again.
    EXPECT_EQ(UIItemPool::QueuedCount(kLabel), 1u);
    EXPECT_EQ(GameObjectPool::FindPool(kLabel)->RefCount(), 3) << "nothing new was made";

    // A template that does not exist adds nothing.
    Log::Capture log;
    grid->OnRefresh("Prefab/UI/TestItem/Missing", 2, nullptr);
    // The labels were given back for the type change before the load failed, so the grid ends up
    // empty instead of keeping its old items.
    EXPECT_EQ(grid->Count(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "get go error: Prefab/UI/TestItem/Missing"));
}

TEST_F(ItemListTest, TheItemPoolQueuesAnItemOnceAndClearsAPathWithItsScenePool) {
    auto item = UIItemPool::Get<EntryItem>(kLabel, &_canvas->GetTransform());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->enables, 1);
    // Moves the node off the origin so that the position reset on the next Get can be seen.
    item->rectTransform.Get()->SetAnchoredPosition({30, 40});
    UIItemPool::Put(kLabel, item);
    // A repeated Put still runs Disable, hence two disables, but leaves a single queue entry. A
    // duplicate entry would hand one item to two users.
    UIItemPool::Put(kLabel, item);
    EXPECT_EQ(UIItemPool::QueuedCount(kLabel), 1u);
    EXPECT_EQ(item->disables, 2);

    GameObject* grid = GridNode(0);
    auto again = UIItemPool::Get<EntryItem>(kLabel, &grid->GetTransform());
    EXPECT_EQ(again, item);
    EXPECT_EQ(again->gameObject.Get()->Parent(), grid);
    EXPECT_EQ(again->rectTransform.Get()->AnchoredPosition(), Vector2(0, 0));
    UIItemPool::Put(kLabel, again);
    UIItemPool::Put(kBadge, UIItemPool::Get<EntryItem>(kBadge, nullptr));
    // This Get takes back the badge queued one line earlier, so the queue ends at one badge and
    // not two.
    UIItemPool::Put(kBadge, UIItemPool::Get<EntryItem>(kBadge, nullptr));
    // Putting null is accepted and adds nothing to the queue.
    UIItemPool::Put(kBadge, nullptr);

    std::string info;
    UIItemPool::BuildProfilerInfo(info);
    EXPECT_EQ(info, kLabel + "  1\n" + kBadge + "  1\n");

    UIItemPool::Clear(kLabel);
    // Clearing a path that was not used must do nothing.
    UIItemPool::Clear("Prefab/UI/Unknown");
    // The test's own shared pointer keeps the object readable after the pool has destroyed and
    // dropped it.
    EXPECT_EQ(item->destroys, 1);
    EXPECT_EQ(UIItemPool::QueuedCount(kLabel), 0u);
    EXPECT_EQ(GameObjectPool::FindPool(kLabel), nullptr);
    info.clear();
    UIItemPool::BuildProfilerInfo(info);
    // A cleared path loses its line altogether instead of being listed with a count of 0.
    EXPECT_EQ(info, kBadge + "  1\n");
    EXPECT_STREQ(UIItemName::HudItem, "Prefab/UI/Battle/Item/UIHudTextItem");
}

TEST_F(ItemListTest, AGridBindsItsTemplateOnlyWhenCreatedWithTrue) {
    EXPECT_EQ(_host->AddComp<Grid>(GridNode(3), {true})->Count(), 3);
    EXPECT_EQ(_host->AddComp<Grid>(GridNode(3), {false})->Count(), 0);
    EXPECT_EQ(_host->AddComp<Grid>(GridNode(3))->Count(), 0);
    // The argument must hold a bool. An any holding the int 1 is not converted to true; the cast
    // fails and the error reaches the caller.
    EXPECT_THROW(_host->AddComp<Grid>(GridNode(3), {std::any(1)}), InvalidCastError);
}

TEST_F(ItemListTest, AnItemTapReportsTheDataAndIndexHeldAtTheTimeOfTheTap) {
    Grid* grid = TemplateGrid(1);
    EntryItem* item = grid->GetItem(0);
    std::vector<std::string> taps;
    item->AddClickEvent([&](const Entry& data, int index) {
        taps.push_back(*data + "@" + std::to_string(index));
    });
    // Data and index are set directly on the item after the handler was added, so a handler that
    // had stored them at registration would report the wrong values.
    item->data = MakeEntry("first");
    item->index = 4;
    // Moves game time past the first half second, in which the click debounce would swallow a tap.
    StepSeconds(1.0f);
    Tap();
    item->data = MakeEntry("second");
    item->index = 7;
    StepSeconds(0.25f);
    Tap();  // within 0.5 s of the last: ignored
    StepSeconds(0.5f);
    // This tap comes 0.75 s after the accepted one, so it counts and reports the second pair.
    Tap();
    EXPECT_EQ(taps, (std::vector<std::string>{"first@4", "second@7"}));
}

}  // namespace
