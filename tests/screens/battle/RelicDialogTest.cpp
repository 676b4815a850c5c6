// The relic dialog and its chooser: pages over the ancestor's items, the refresh advert and its
// results, picking and confirming, and nothing to pick.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RewardScreenFixture.h"
#include "platform/ui/EventSystem.h"
#include "screens/battle/RelicsPanelInfo.h"
#include "screens/battle/UIRelicsEquipView.h"
#include "screens/battle/UIRelicsPanel.h"

namespace {

// Fills the ancestor's store, opens the relic dialog over it and follows a choice through to the
// callback. Open wires callbacks that write to picks and sures, and tests then call the view's
// handlers directly or inject a tap. Advert results are broadcast by the tests themselves, so they
// control when a result comes, whether it repeats, and whether it was asked for. The selected
// index is static on the view class and so does not belong to one open dialog.
const std::vector<std::string> kFour = {"eq_wood_sword", "eq_iron_helm", "eq_chain_mail",
                                        "eq_gold_cloak"};

class RelicDialogTest : public RewardScreenTest {
protected:
    UIRelicsPanel* Open(bool withSure = false) {
        RelicsPanelInfo info;
        info.title = "吾乃遗物之灵";
        info.onSelectedCallback = [this](std::optional<platform::ItemInfo> item) {
            // An empty choice is recorded as "none", which keeps "called with nothing" apart from
            // "not called".
            picks.push_back(item ? item->item->Name() : std::string("none"));
        };
        // Without this callback the dialog hides its own btnSure, so by default it stays unset.
        if (withSure) info.onSureCallback = [this] { ++sures; };
        Global::UI->OpenPanel(UIPanelType::Relics, info);
        StepFrames(1);
        return Panel<UIRelicsPanel>(UIPanelType::Relics);
    }
    static std::vector<std::string> Names(const std::vector<platform::ItemInfo>& items) {
        std::vector<std::string> names;
        for (const auto& info : items) names.push_back(info.item->Name());
        return names;
    }
    // The names the list's cells show, in cell order.
    std::vector<std::string> ListNames() const {
        std::vector<std::string> names;
        platform::GameObject* content = Node(UIPanelType::Relics, "SelectEquipView/svItems/Content");
        if (content == nullptr) return names;
        for (int i = 0; i < content->ChildCount(); ++i) {
            platform::GameObject* cell = content->GetChild(i);
            // Hidden cells stay among the children, so they are left out to match what a player
            // sees.
            if (!cell->ActiveSelf()) continue;
            names.push_back(cell->Find("textName")->GetComponent<platform::Text>()->GetText());
        }
        return names;
    }

    std::vector<std::string> picks;
    int sures = 0;
};

TEST_F(RelicDialogTest, FourItemsTurnPagesOnlyOnTheirOwnAdvertResults) {
    // Four items are one more than a page of three holds, the fewest here that make a refresh
    // worthwhile.
    for (const auto& name : kFour) PutRelic(name);
    UIRelicsPanel* panel = Open();
    UIRelicsEquipView* view = panel->EquipView();
    EXPECT_EQ(Text(UIPanelType::Relics, "Bottom/Title"), "吾乃遗物之灵");
    EXPECT_FALSE(Active(UIPanelType::Relics, "btnSure")) << "no confirm of its own from a fight";
    for (const char* hidden : {"Bottom/Skill/Icon", "Bottom/Equipment/Icon", "Bottom/Gold/Text"})
        EXPECT_FALSE(Active(UIPanelType::Relics, hidden)) << hidden;
    EXPECT_EQ(Names(view->ShownItems()),
              (std::vector<std::string>{"eq_wood_sword", "eq_iron_helm", "eq_chain_mail"}));
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"新手长剑", "铁盔", "锁子甲"}));
    EXPECT_EQ(UIRelicsEquipView::SelectIndex, 0);

    // A result nobody asked for changes nothing.
    EventDispatcher::Broadcast<EventsType::OnRewardADFinish_Equip>(std::string("stray"));
    EXPECT_EQ(view->Page(), 0);

    view->OnClickFresh();
    EXPECT_EQ(ads.shown, (std::vector<int32_t>{1}));
    EXPECT_EQ(analytics.keys, (std::vector<std::string>{"play_fresh_equip_ad"}));
    EventDispatcher::Broadcast<EventsType::OnRewardADFinish_Equip>(std::string());
    // No request is open any more. If this one counted, the view would turn on from page 1 back to
    // page 0.
    EventDispatcher::Broadcast<EventsType::OnRewardADFinish_Equip>(std::string("repeat"));
    EXPECT_EQ(view->Page(), 1) << "a repeated result grants once";
    // Page 1 starts at the fourth item and runs backwards to fill three places: indices 3, 2, 1 of
    // kFour.
    EXPECT_EQ(Names(view->ShownItems()),
              (std::vector<std::string>{"eq_gold_cloak", "eq_chain_mail", "eq_iron_helm"}));
    EXPECT_EQ(LastTip(), "刷新成功！");
    EXPECT_EQ(analytics.keys.back(), "play_fresh_equip_ad_succeed");

    // There are two pages, so the next granted refresh returns to page 0 in its original order.
    view->OnClickFresh();
    EventDispatcher::Broadcast<EventsType::OnRewardADFinish_Equip>(std::string());
    EXPECT_EQ(view->Page(), 0);
    EXPECT_EQ(Names(view->ShownItems()),
              (std::vector<std::string>{"eq_wood_sword", "eq_iron_helm", "eq_chain_mail"}));
}

TEST_F(RelicDialogTest, AFailedAdvertKeepsThePageAndEndsTheRequest) {
    for (const auto& name : kFour) PutRelic(name);
    UIRelicsEquipView* view = Open()->EquipView();
    view->OnClickFresh();
    EventDispatcher::Broadcast<EventsType::OnRewardADFailed>(std::string());
    EXPECT_EQ(view->Page(), 0);
    EXPECT_EQ(LastTip(), "失败了，请等等！");
    EXPECT_EQ(analytics.keys.back(), "play_fresh_equip_ad_failed");
    // A success arriving after the failure must not turn the page, as it no longer belongs to a
    // request.
    EventDispatcher::Broadcast<EventsType::OnRewardADFinish_Equip>(std::string());
    EXPECT_EQ(view->Page(), 0) << "the failure ended the request";
}

TEST_F(RelicDialogTest, ThreeItemsOnlyTipAndAskForNoAdvert) {
    // Three items fill one page exactly, so a refresh would have nothing new to show and no advert
    // is requested.
    for (int i = 0; i < 3; ++i) PutRelic(kFour[static_cast<size_t>(i)]);
    UIRelicsEquipView* view = Open()->EquipView();
    view->OnClickFresh();
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(LastTip(), "只有这几件，没有更多了！！");
}

TEST_F(RelicDialogTest, APickIsComparedAndConfirmedThenTheDialogCloses) {
    for (const auto& name : kFour) PutRelic(name);
    Wear("eq_flame_sword");
    UIRelicsEquipView* view = Open()->EquipView();
    // Index 2 is the chain mail. Only a sword is worn, so there is no worn piece of its kind to
    // set beside it.
    view->OnClickItem(view->ShownItems()[2], 2);
    EXPECT_EQ(UIRelicsEquipView::SelectIndex, 2);
    EXPECT_EQ(Names({*view->SelectedItem()}), (std::vector<std::string>{"eq_chain_mail"}));
    EXPECT_FALSE(Active(UIPanelType::Relics, "SelectEquipView/UIEquipCompared/Left"))
        << "no clothing is worn";
    // Now a sword is picked, and the left side shows the worn one, eq_flame_sword, under its
    // display name.
    view->OnClickItem(view->ShownItems()[0], 0);
    EXPECT_TRUE(Active(UIPanelType::Relics, "SelectEquipView/UIEquipCompared/Left"));
    EXPECT_EQ(Text(UIPanelType::Relics, "SelectEquipView/UIEquipCompared/Left/Name/Text"), "烈焰之剑");

    view->OnClickSure();
    // A single entry, and it is the last pick: choosing an item reports nothing until it is
    // confirmed, and the earlier chain mail is forgotten.
    EXPECT_EQ(picks, (std::vector<std::string>{"eq_wood_sword"}));
    EXPECT_FALSE(Showing(UIPanelType::Relics));
}

TEST_F(RelicDialogTest, ATapOnAListItemPicksItAndMovesTheMark) {
    for (const auto& name : kFour) PutRelic(name);
    UIRelicsEquipView* view = Open()->EquipView();
    platform::GameObject* content = Node(UIPanelType::Relics, "SelectEquipView/svItems/Content");
    std::vector<platform::GameObject*> cells;
    for (int i = 0; i < content->ChildCount(); ++i) {
        if (content->GetChild(i)->ActiveSelf()) cells.push_back(content->GetChild(i));
    }
    ASSERT_EQ(cells.size(), 3u);
    StepSeconds(0.6f);
    // Worked out after the wait, so that the tap lands where the cell is by then.
    const platform::Vector2 at = ScreenCentre(cells[1]);
    // Press and release fall in separate frames at the same point, so the event system sees a full
    // tap on one cell.
    platform::EventSystem::InjectPress(at);
    StepFrames(1);
    platform::EventSystem::InjectRelease(at);
    StepFrames(1);
    EXPECT_EQ(UIRelicsEquipView::SelectIndex, 1);
    EXPECT_EQ(Names({*view->SelectedItem()}), (std::vector<std::string>{"eq_iron_helm"}));
    // Index 0 is selected on opening, so the mark has to leave the first cell as well as appear on
    // the second.
    EXPECT_FALSE(cells[0]->Find("SelectEffect")->ActiveSelf());
    EXPECT_TRUE(cells[1]->Find("SelectEffect")->ActiveSelf());
}

TEST_F(RelicDialogTest, NothingToPickReportsNoneAndClosesAtOnce) {
    // The ancestor has no items here, so the dialog reports and closes while Open is still
    // running; the returned panel must exist all the same.
    UIRelicsPanel* panel = Open(true);
    EXPECT_EQ(picks, (std::vector<std::string>{"none"}));
    EXPECT_FALSE(Showing(UIPanelType::Relics));
    ASSERT_NE(panel, nullptr);

    // The dialog's own confirm, shown only with its callback: closes, then runs it.
    PutRelic("eq_wood_sword");
    panel = Open(true);
    EXPECT_TRUE(Active(UIPanelType::Relics, "btnSure"));
    panel->OnClickSure();
    // One call over both openings: the empty dialog closing by itself did not run the confirm
    // callback.
    EXPECT_EQ(sures, 1);
    EXPECT_FALSE(Showing(UIPanelType::Relics));
}

}  // namespace
