// The owned-blessing list: its count and items, and a held icon's details, shown from the first
// frame of the press until the finger lifts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardScreenFixture.h"
#include "platform/ui/EventSystem.h"
#include "screens/battle/UICheckBlessPanel.h"

namespace {

// Opens the list of owned blessings and finds its cells, so that tests can press them as a finger
// would or send the check event directly. BlessList has to be filled before Open, as the list is
// expected to show it one frame later.
class OwnedBlessingsTest : public RewardScreenTest {
protected:
    void Open() {
        Global::UI->OpenPanel(UIPanelType::CheckBless);
        StepFrames(1);
    }
    // Finds a cell by its place among the active children; inactive ones are skipped without being
    // counted. With children off, on, on, Cell(1) is the third child. Returns null when fewer are
    // active or the content node is missing, which lets a test prove where the list ends.
    platform::GameObject* Cell(int index) const {
        platform::GameObject* content = Node(UIPanelType::CheckBless, "ScrollView/Content");
        int seen = 0;
        for (int i = 0; content != nullptr && i < content->ChildCount(); ++i) {
            platform::GameObject* cell = content->GetChild(i);
            if (cell->ActiveSelf() && seen++ == index) return cell;
        }
        return nullptr;
    }
};

TEST_F(OwnedBlessingsTest, HoldingABlessingShowsItsDetailsUntilTheFingerLifts) {
    hero->BlessList = {"bless_01", "bless_02"};
    Open();
    EXPECT_EQ(Text(UIPanelType::CheckBless, "BlessNumber/Text"), "数量：2");
    ASSERT_NE(Cell(1), nullptr);
    // Two ids give exactly two active cells.
    EXPECT_EQ(Cell(2), nullptr);
    EXPECT_FALSE(Active(UIPanelType::CheckBless, "EffectItem"));

    // Kept for the release, so that the finger lifts where it went down.
    const platform::Vector2 at = ScreenCentre(Cell(0));
    platform::EventSystem::InjectPress(at);
    StepFrames(1);
    EXPECT_TRUE(Active(UIPanelType::CheckBless, "EffectItem")) << "a hold time of 0";
    EXPECT_EQ(Text(UIPanelType::CheckBless, "EffectItem/Name/Text"), "勇气");
    EXPECT_EQ(Text(UIPanelType::CheckBless, "EffectItem/Text"), "攻击力提高5%");
    // Thirty more frames without a release: the details must not time out.
    StepFrames(30);
    EXPECT_TRUE(Active(UIPanelType::CheckBless, "EffectItem")) << "still held";
    platform::EventSystem::InjectRelease(at);
    StepFrames(1);
    EXPECT_FALSE(Active(UIPanelType::CheckBless, "EffectItem"));

    // A short tap shows them only while the finger is down.
    const platform::Vector2 second = ScreenCentre(Cell(1));
    // The second cell is released after a single frame, and the details must go just as they do
    // after a long hold.
    platform::EventSystem::InjectPress(second);
    StepFrames(1);
    EXPECT_TRUE(Active(UIPanelType::CheckBless, "EffectItem"));
    platform::EventSystem::InjectRelease(second);
    StepFrames(1);
    EXPECT_FALSE(Active(UIPanelType::CheckBless, "EffectItem"));
}

TEST_F(OwnedBlessingsTest, ABlessingWithoutItsRowShowsItsIdAndNoDescription) {
    hero->BlessList = {"bless_gone"};
    Open();
    // Sends the event itself instead of pressing the cell. With no row for the id, the name falls
    // back to the id and the description stays empty.
    EventDispatcher::Broadcast<EventsType::OnCheckBless>(true, std::string("bless_gone"));
    EXPECT_EQ(Text(UIPanelType::CheckBless, "EffectItem/Name/Text"), "bless_gone");
    EXPECT_EQ(Text(UIPanelType::CheckBless, "EffectItem/Text"), "");
    // Without a row the cell remains in the list, but its icon is switched off.
    EXPECT_FALSE(Cell(0)->Find("Box/BlessIcon")->ActiveSelf());

    // Calls the handler with false, the other half of the event: it hides the details even for an
    // id that has no row.
    Panel<UICheckBlessPanel>(UIPanelType::CheckBless)->OnCheckBless(false, "bless_gone");
    EXPECT_FALSE(Active(UIPanelType::CheckBless, "EffectItem"));
}

}  // namespace
