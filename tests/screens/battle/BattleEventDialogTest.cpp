// The battle event dialog: its two modes, options that confirm at once, the close rules of a
// room's event and of an elite fight, and buttons beyond the event's options.
#include <gtest/gtest.h>

#include <string>

#include "config/CfgBattleEvent.h"
#include "config/CfgBattleEventOption.h"
#include "config/ConfigManager.h"
#include "platform/base/Log.h"
#include "run/BattleEventInfo.h"
#include "screens/battle/RoomScreenFixture.h"
#include "screens/battle/UIBattleEventPanel.h"

namespace {

using platform::Log;
using platform::LogLevel;

// The tests open the dialog through the UI framework with a BattleEventInfo, press its buttons by
// calling the panel's handlers directly, and read the outcome from node visibility, texts, the bag
// and the inherited battleBtns counter. Mode 1 starts on the event's options and reaches the
// result through OnOptionBtn; mode 2 opens straight on the result of one option. OnSureBtn then
// confirms and closes.
class BattleEventDialogTest : public RoomScreenTest {
protected:
    UIBattleEventPanel* Open(BattleEventInfo info) {
        _ui->OpenPanel(UIPanelType::BattleEvent, std::move(info));
        return Panel<UIBattleEventPanel>(UIPanelType::BattleEvent);
    }
    static const CfgBattleEvent* Event(int id) { return ConfigManager::GetCfg<CfgBattleEvent>(id, true); }
    static const CfgBattleEventOption* Option(int id) {
        return ConfigManager::GetCfg<CfgBattleEventOption>(id, true);
    }
    // Counts bag entries with record id 3001, one for each entry whatever amount it holds. A
    // missing item list counts as zero.
    static int Potions() {
        int n = 0;
        if (const auto items = BagInterface::Items())
            for (const auto& item : *items) n += item->cfgId == 3001 ? 1 : 0;
        return n;
    }
    // The bool is never read. It only tells this path builder apart from Option(int), which looks
    // up a config record.
    static std::string Option(int i, bool) { return "EventView/Options/Option" + std::to_string(i); }
};

TEST_F(BattleEventDialogTest, ModeOneShowsTheEventAndAnOptionLeadsToItsResult) {
    // The merchant: help him (a potion), ask for pay (a reward shown), walk on.
    BattleEventInfo info;
    info.mode = 1;
    info.eventCfg = Event(2);
    info.isTriggerEvent = true;
    UIBattleEventPanel* panel = Open(info);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Active(UIPanelType::BattleEvent, "EventView"));
    EXPECT_FALSE(Active(UIPanelType::BattleEvent, "ResultView"));
    EXPECT_EQ(TextAt(UIPanelType::BattleEvent, "EventView/textTitle"), Event(2)->des);
    ASSERT_EQ(panel->OptionButtonCount(), 4u);
    // Event 2 fills three of the four buttons, so buttons 0 to 2 show and button 3 must be hidden.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Active(UIPanelType::BattleEvent, Option(i, true)), i < 3) << i;
    EXPECT_EQ(TextAt(UIPanelType::BattleEvent, Option(0, true) + "/Text"), "帮助商人");

    panel->OnOptionBtn(0);
    EXPECT_FALSE(Active(UIPanelType::BattleEvent, "EventView"));
    EXPECT_TRUE(Active(UIPanelType::BattleEvent, "ResultView"));
    // Buttons count from 0 while Option takes a record id: button 0 of event 2 leads to record 3.
    EXPECT_EQ(TextAt(UIPanelType::BattleEvent, "ResultView/textDialogue"), Option(3)->dialogue);
    EXPECT_EQ(TextAt(UIPanelType::BattleEvent, "ResultView/imgOptionBg/textOptionDes"), Option(3)->des);
    EXPECT_EQ(TextAt(UIPanelType::BattleEvent, "ResultView/imgOptionBg/textOptionAward"),
              Option(3)->awards);
    EXPECT_EQ(Potions(), 0) << "nothing runs before the confirm";
    EXPECT_TRUE(Playing("ClickBtn"));

    panel->OnSureBtn();
    EXPECT_EQ(Potions(), 1);
    EXPECT_EQ(battleBtns, 1) << "a room's event starts the next fight";
    EXPECT_FALSE(Showing(UIPanelType::BattleEvent));
}

TEST_F(BattleEventDialogTest, AnOptionThatIgnoresItsAwardConfirmsAtOnce) {
    BattleEventInfo info;
    info.mode = 1;
    info.eventCfg = Event(2);
    info.isTriggerEvent = true;
    int closes = 0;
    info.onClose = [&closes] { ++closes; };
    UIBattleEventPanel* panel = Open(info);
    // Checks the shipped record first, so changed data fails here and not as a dialog that stays
    // open for no visible reason.
    ASSERT_TRUE(Option(2)->isIgnoreAward);
    panel->OnOptionBtn(2);
    EXPECT_FALSE(Showing(UIPanelType::BattleEvent));
    EXPECT_FALSE(Active(UIPanelType::BattleEvent, "ResultView")) << "never shown";
    EXPECT_EQ(battleBtns, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(BattleEventDialogTest, TheCloseRulesFollowTheOpenerAndTheOptionsReward) {
    struct Case {
        const char* what;
        int option;
        bool trigger;
        int battleBtns;
    };
    // Records 3 and 3 differ only in the trigger flag, which alone decides between one request for
    // the next fight and none. Record 4 keeps the flag but shows a reward, and so asks for none.
    // onClose must run once in each case.
    const Case cases[] = {
        {"a room's event", 3, true, 1},
        {"an elite fight's result", 3, false, 0},
        {"a room's event whose option shows a reward", 4, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter belongs to the fixture and outlives a case; without this reset the elite
        // case would still read the 1 of the case before it.
        battleBtns = 0;
        BattleEventInfo info;
        info.mode = 2;
        info.optionCfg = Option(c.option);
        info.isTriggerEvent = c.trigger;
        int closes = 0;
        info.onClose = [&closes] { ++closes; };
        UIBattleEventPanel* panel = Open(info);
        EXPECT_TRUE(Active(UIPanelType::BattleEvent, "ResultView"));
        EXPECT_FALSE(Active(UIPanelType::BattleEvent, "EventView"));
        panel->OnSureBtn();
        EXPECT_EQ(battleBtns, c.battleBtns);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(Showing(UIPanelType::BattleEvent));
        // Closes the reward panel in case the option opened it, so the next case starts without
        // it.
        _ui->ClosePanel(UIPanelType::GetGoods, false);
    }
}

TEST_F(BattleEventDialogTest, AnOptionWithoutARecordHidesItsButton) {
    // The shipped record is const and shared, so the test changes a copy. The dialog gets the
    // copy's address, which therefore has to stay in scope until the last press.
    CfgBattleEvent event = *Event(1);
    // Record 1 exists and 999 does not, so one event covers both a shown and a hidden button.
    event.options = {1, 999};
    BattleEventInfo info;
    info.mode = 1;
    info.eventCfg = &event;
    // The capture has to start before Open, because the warning is expected while the buttons are
    // being filled, not when one is pressed.
    Log::Capture log;
    UIBattleEventPanel* panel = Open(info);
    EXPECT_TRUE(Active(UIPanelType::BattleEvent, Option(0, true)));
    EXPECT_FALSE(Active(UIPanelType::BattleEvent, Option(1, true)));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "option 999 has no record"));
    // Calls the handler of the hidden button directly, so it is the handler itself, and not only
    // the hiding, that must cope with the missing record.
    panel->OnOptionBtn(1);
    EXPECT_TRUE(Active(UIPanelType::BattleEvent, "EventView")) << "nothing to choose";
}

}  // namespace
