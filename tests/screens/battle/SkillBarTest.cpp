// The skill bar: taps by room type, the slot choice of a new skill, the continuation that runs
// once, the cooldown mask, empty slots, the skill icon and the shield strip.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "HudFixture.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillGroup.h"
#include "core/EventDispatcher.h"
#include "core/EventsType.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "screens/battle/BuffItemsView.h"
#include "ui/UIRawImageComp.h"

namespace {

// Drives the skill buttons and the buff strip through their own handlers, then compares three
// sides: the view objects, the nodes found by path, and the hero record or battle unit behind
// them. Tests that need a live unit call StartRound and then RefreshPlayerSkill, so that the
// buttons hold the hero's skills before a tap. Cooldown time moves through StepFrames and
// StepSeconds, so a mask check follows a step. The strip tests at the end use a second fixture on
// the same HudTest and address items by string key.
class SkillBarTest : public HudTest {
protected:
    UIPlayerSkill* Button(int i) const { return view->SkillButton(i); }
    // Gives null when there is no player unit or the unit has no skill group. A test that
    // dereferences the result directly has to start the round first.
    SkillData* UnitSkill(int i) const {
        IUnit* unit = battle->Player();
        return unit != nullptr && unit->SkillGroup() != nullptr ? unit->SkillGroup()->GetByIndex(i) : nullptr;
    }
    bool MaskShown(int i) const { return Shown("SkillList/" + std::to_string(i) + "/imgCdMask"); }
    // The node is not checked for null, so the index has to name a slot that exists. A fill of 1
    // is a cooldown just begun, 0.5 one that is half over.
    float MaskFill(int i) const {
        return Node("SkillList/" + std::to_string(i) + "/imgCdMask")->GetComponent<platform::Image>()->FillAmount();
    }
};

TEST_F(SkillBarTest, TheBarHasOneButtonPerSlotAndShowsTheHeroSkills) {
    ASSERT_EQ(view->SkillButtonCount(), 4);
    StartRound();
    view->RefreshPlayerSkill();
    // Asserted rather than expected, because the next check dereferences the optional.
    ASSERT_NE(Button(0)->Skill(), std::nullopt);
    EXPECT_EQ(Button(0)->Skill()->SkillId, 10000);
    EXPECT_TRUE(Shown("SkillList/0/MpText"));
    EXPECT_EQ(TextOf("SkillList/0/MpText"), std::to_string(UnitSkill(0)->CostMp()));
    EXPECT_TRUE(Shown("SkillList/0/SkillIcon/Icon"));
    EXPECT_EQ(TextOf("SkillList/0/SkillIcon/Level"), "LV1");
    EXPECT_NE(TextOf("SkillList/0/SkillIcon/Name").find("C·烈焰斩"), std::string::npos);

    // An empty slot: no MP label, no icon, empty texts; a tap in a fight uses nothing.
    EXPECT_EQ(Button(1)->Skill(), std::nullopt);
    EXPECT_FALSE(Shown("SkillList/1/MpText"));
    EXPECT_FALSE(Shown("SkillList/1/SkillIcon/Icon"));
    EXPECT_EQ(TextOf("SkillList/1/SkillIcon/Name"), "");
    EXPECT_EQ(TextOf("SkillList/1/SkillIcon/Level"), "");
    // Sounds are compared with the count before the tap, so whatever was counted earlier does not
    // matter.
    const int skillClicks = Playing("ClickSkill");
    Button(1)->OnClickSkill();
    EXPECT_EQ(Playing("ClickSkill"), skillClicks + 1);
    // A timer id of 0 means that no cooldown runs on the button. The frame stepped next gives the
    // button a chance to show a mask, so the hidden state is not just a leftover.
    EXPECT_EQ(Button(1)->CdTimerId(), 0);
    StepFrames(1);
    EXPECT_FALSE(MaskShown(1));
}

TEST_F(SkillBarTest, ATapActsByRoomType) {
    view->RefreshPlayerSkill();
    // Slots count from 0, so -1 can stand for a tap that broadcast nothing.
    int replaced = -1;
    platform::Delegate<int32_t> onReplace([&replaced](int32_t slot) { replaced = slot; });
    EventDispatcher::Register<EventsType::OnReplaceSkill>(onReplace);
    struct Case {
        UIBattlePanel::RoomType room;
        const char* sound;
        int broadcastSlot;
    };
    // The same tap on button 2 has three outcomes: a fight tries the skill and sends nothing, the
    // replace state broadcasts slot 2, and a rest room just plays the error sound.
    for (const Case& c : {Case{UIBattlePanel::RoomType::Fight, "ClickSkill", -1},
                          Case{UIBattlePanel::RoomType::ReplaceSkill, "ClickBtn", 2},
                          Case{UIBattlePanel::RoomType::Rest, "ClickError", -1}}) {
        SCOPED_TRACE(c.sound);
        UIBattlePanel::roomType = c.room;
        // Cleared for each case, otherwise the 2 from the replace case would still be there when
        // the rest case expects -1.
        replaced = -1;
        const int before = Playing(c.sound);
        Button(2)->OnClickSkill();
        EXPECT_EQ(Playing(c.sound), before + 1);
        EXPECT_EQ(replaced, c.broadcastSlot);
    }
    // The handler captures a local by reference. Left registered, it would write to a dead
    // variable at the next broadcast.
    EventDispatcher::Unregister<EventsType::OnReplaceSkill>(onReplace);
}

TEST_F(SkillBarTest, OnlyAUseThatWentThroughStartsTheMaskWhichFollowsTheCooldown) {
    view->RefreshPlayerSkill();
    // Before the round begins the battle system refuses the use: sound, no mask.
    const int before = Playing("ClickSkill");
    Button(0)->OnClickSkill();
    EXPECT_EQ(Playing("ClickSkill"), before + 1);
    EXPECT_EQ(Button(0)->CdTimerId(), 0);

    StartRound();
    view->RefreshPlayerSkill();
    SkillData* data = UnitSkill(0);
    ASSERT_NE(data, nullptr);
    const float cd = data->GetCdTime();
    // The tolerances below are shares of the cooldown. With more than one second to run, a single
    // frame takes little enough for the fill to stay within 0.02 of full.
    ASSERT_GT(cd, 1.0f);
    Button(0)->OnClickSkill();
    ASSERT_NE(Button(0)->CdTimerId(), 0);
    StepFrames(1);
    EXPECT_TRUE(MaskShown(0));
    EXPECT_NEAR(MaskFill(0), 1.0f, 0.02f);
    // The fill is the share of time left: with a cooldown of 4 seconds, a step of 2 leaves 2/4 =
    // 0.5. The frame already stepped takes a little more, which the wider tolerance absorbs.
    StepSeconds(cd / 2.0f);
    EXPECT_NEAR(MaskFill(0), 0.5f, 0.03f);

    // A second tap while it cools: the sound and the engine's tip, the same mask.
    const int clicks = Playing("ClickSkill");
    Button(0)->OnClickSkill();
    EXPECT_EQ(Playing("ClickSkill"), clicks + 1);
    EXPECT_TRUE(TipShows("技能冷却中"));

    // The two halves add up to the whole cooldown, and the extra 0.1 carries the clock past its
    // end, so frame rounding cannot leave the timer running.
    StepSeconds(cd / 2.0f + 0.1f);
    EXPECT_FALSE(MaskShown(0));
    EXPECT_EQ(Button(0)->CdTimerId(), 0);
}

TEST_F(SkillBarTest, HidingTheHudTakesTheMaskAway) {
    StartRound();
    view->RefreshPlayerSkill();
    Button(0)->OnClickSkill();
    // The timer has to be running first, or the zero after Disable would prove nothing.
    ASSERT_NE(Button(0)->CdTimerId(), 0);
    view->Disable();
    EXPECT_EQ(Button(0)->CdTimerId(), 0);
    EXPECT_EQ(Button(0)->Skill(), std::nullopt);
    view->Enable();
}

TEST_F(SkillBarTest, TheSlotChoiceReplacesTheSkillInRecordAndUnitAndGoesOnOnce) {
    StartRound();
    // Puts a second skill into slot 1, so that the choice below replaces an existing entry instead
    // of filling an empty slot.
    hero->ListSkill.push_back(*RoleInterface::GetSkill(10001, 1));
    view->RefreshPlayerSkill();
    int goOn = 0;
    view->SuccessReplaceSkill([&goOn] { ++goOn; });
    // Turns the replace state on with skill 10003 at level 2 waiting for a slot. The tap supplies
    // the slot, and the id and level turn up in the record afterwards.
    view->SetReplaceSkillState(true, 10003, 2);
    EXPECT_EQ(UIBattlePanel::roomType, UIBattlePanel::RoomType::ReplaceSkill);
    EXPECT_TRUE(Shown("Replace"));

    const int clicks = Playing("ClickBtn");
    // In this room type the button broadcasts its slot instead of using its skill. The view's
    // handling of that event then updates record, unit and button, returns the room to Rest,
    // clears the pending id and runs the continuation.
    Button(1)->OnClickSkill();
    EXPECT_EQ(Playing("ClickBtn"), clicks + 1);
    EXPECT_EQ(hero->ListSkill[1].SkillId, 10003);
    EXPECT_EQ(hero->ListSkill[1].Level, 2);
    EXPECT_EQ(hero->ListSkill[0].SkillId, 10000) << "the other slot is kept";
    ASSERT_NE(UnitSkill(1), nullptr);
    EXPECT_EQ(UnitSkill(1)->Id(), 10003);
    EXPECT_EQ(Button(1)->Skill()->SkillId, 10003);
    EXPECT_EQ(UIBattlePanel::roomType, UIBattlePanel::RoomType::Rest);
    EXPECT_FALSE(Shown("Replace"));
    EXPECT_EQ(view->ReplaceSkillId(), 0);
    EXPECT_EQ(goOn, 1);
    EXPECT_EQ(Button(1)->CdTimerId(), 0) << "the tap used nothing";

    // Later changes never run the old continuation again.
    view->SelectedAddSkill(10004, 1);
    view->SelectSkillUpgrade(10000);
    EXPECT_EQ(goOn, 1);
}

TEST_F(SkillBarTest, TheContinuationRunsOnceWhicheverStepRunsItFirst) {
    StartRound();
    // Four routes that may finish a pending continuation. Each takes a turn at being first, and
    // then all four run again, itself included, so each order is tried against a count that must
    // stay at 1.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"slot choice", [this] {
             // The skill to place is set before the slot is sent. Sending the event directly
             // leaves the button and its room type check out of this test.
             view->SetReplaceSkillState(true, 10002, 1);
             EventDispatcher::Broadcast<EventsType::OnReplaceSkill>(0);
         }},
        {"new-skill draw", [] { EventDispatcher::Broadcast<EventsType::OnDrawNewSkillCard>(0); }},
        {"added skill", [this] { view->SelectedAddSkill(10005, 1); }},
        {"upgrade", [this] { view->SelectSkillUpgrade(10000); }},
    };
    for (const auto& [name, first] : steps) {
        SCOPED_TRACE(name);
        int goOn = 0;
        view->SuccessReplaceSkill([&goOn] { ++goOn; });
        first();
        EXPECT_EQ(goOn, 1);
        // Shows that the continuation is dropped once run, not merely skipped by the later steps.
        EXPECT_FALSE(view->HasContinuation());
        for (const auto& [other, then] : steps) then();
        EXPECT_EQ(goOn, 1);
        // The passes add skills and may overwrite slot 0, while the upgrade step names 10000.
        // Restoring the record to that one skill gives the next pass the same start.
        hero->ListSkill = {*RoleInterface::GetSkill(10000, 1)};
    }
}

TEST_F(SkillBarTest, AnAddedOrUpgradedSkillReachesRecordUnitAndBar) {
    StartRound();
    view->SelectedAddSkill(10006, 2);
    ASSERT_EQ(hero->ListSkill.size(), 2u);
    EXPECT_EQ(hero->ListSkill[1].SkillId, 10006);
    ASSERT_NE(UnitSkill(1), nullptr);
    EXPECT_EQ(UnitSkill(1)->Id(), 10006);
    EXPECT_EQ(TextOf("SkillList/1/SkillIcon/Level"), "LV2");
    // An upgrade raises the level by one, here from 2 to 3, and the label follows without a
    // separate refresh call.
    view->SelectSkillUpgrade(10006);
    EXPECT_EQ(hero->ListSkill[1].Level, 3);
    EXPECT_EQ(TextOf("SkillList/1/SkillIcon/Level"), "LV3");
}

class ShieldStripTest : public HudTest {
protected:
    BuffItemsView* Strip() const { return view->GetBuffItemsView(); }
    // Returns the bare pointer because the tests compare identity: the same texture object, not an
    // equal picture. The lookup by at throws for a key that is not showing.
    const platform::Texture* TextureOf(const std::string& key) const {
        return Strip()->ShowingItems().at(key)->rawImgIcon->gameObject.Get()
            ->GetComponent<platform::RawImage>()->GetTexture().get();
    }
    std::string NumberOf(const std::string& key) const {
        return Strip()->ShowingItems().at(key)->gameObject.Get()->Find("Text")
            ->GetComponent<platform::Text>()->GetText();
    }
};

TEST_F(ShieldStripTest, AFreedSlotIsReusedAndTheOthersKeepTheirPictures) {
    ASSERT_NE(Strip(), nullptr);
    ASSERT_EQ(Strip()->Items()->Count(), 4);
    Strip()->UpdateBuff("a", "UI/Battle/White", 1);
    Strip()->UpdateBuff("b", "UI/Battle/BarFrame", 2);
    // The item is fetched before the hide, because hiding removes the key from the showing map.
    BuffItemsView::Item* itemA = Strip()->ShowingItems().at("a");
    const platform::Texture* textureB = TextureOf("b");
    Strip()->HideBuff("a");
    EXPECT_FALSE(itemA->ActiveSelf());
    // Two of the four items are still unused here, so this pins that the freed item is taken ahead
    // of them.
    Strip()->UpdateBuff("c", "UI/Battle/White", 3);
    EXPECT_EQ(Strip()->ShowingItems().at("c"), itemA) << "the third takes the free slot";
    EXPECT_TRUE(itemA->ActiveSelf());
    // With "b" alone on show at index 0, the reused item moves behind it to index 1, so display
    // order follows arrival and not the item's first position.
    EXPECT_EQ(itemA->rectTransform.Get()->GetSiblingIndex(), 1) << "after the shown one";
    EXPECT_EQ(TextureOf("b"), textureB);
    EXPECT_EQ(NumberOf("b"), "2");
    EXPECT_EQ(NumberOf("c"), "3");

    // An update of a shown key changes its number in place.
    Strip()->UpdateBuff("b", "UI/Battle/BarFrame", 7);
    EXPECT_EQ(NumberOf("b"), "7");
    EXPECT_EQ(Strip()->ShowingItems().size(), 2u);
}

TEST_F(ShieldStripTest, AKeyBeyondTheSlotsIsNotShownAndHidingItDoesNothing) {
    // Fills all four slots. The first key carries the number 0 and still holds a slot.
    for (int i = 0; i < 4; ++i) Strip()->UpdateBuff("k" + std::to_string(i), "UI/Battle/White", i);
    Strip()->UpdateBuff("extra", "UI/Battle/White", 9);
    EXPECT_EQ(Strip()->ShowingItems().count("extra"), 0u);
    Strip()->HideBuff("extra");
    Strip()->HideBuff("never");
    EXPECT_EQ(Strip()->ShowingItems().size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Strip()->Items()->GetItem(i)->ActiveSelf());
}

}  // namespace
