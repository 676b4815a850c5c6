// The reward dialog: what each reward and hero state makes of the confirm button, what confirming
// and converting do, the callbacks, the pause, and rewards whose rows are missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RewardScreenFixture.h"
#include "data/Skill.h"
#include "platform/base/Log.h"
#include "platform/scene/RectTransform.h"
#include "run/GetGoodsData.h"
#include "screens/battle/UIGetGoodsPanel.h"

namespace {

// Goes into a reward both as its strId text and as its Id, and comes back in the skill bar's
// recorded lines, such as "upgrade 10001".
constexpr int kSkill = 10001;
constexpr const char* kBless = "bless_01";

// Builds rewards whose two callbacks write into the fixture, and opens them through the real UI
// system. Tests then press the panel's handlers directly, step time by hand and read the result
// from labels, the hero, the gold and the recorded calls.
class RewardDialogTest : public RewardScreenTest {
protected:
    // Both callbacks capture the fixture, so a test can tell taking a reward (taken) from the
    // dialog closing (closed). Skill cases pass the same number as strId and id.
    std::shared_ptr<GetGoodsData> Reward(GetGoodsType type, const std::string& strId,
                                         int id = 101) {
        auto data = std::make_shared<GetGoodsData>();
        data->Type = type;
        data->strId = strId;
        data->Id = id;
        data->Callback = [this](int32_t kind) { taken.push_back(kind); };
        data->closeCallback = [this] { ++closed; };
        return data;
    }
    // The 0.4 seconds let the opening animation end, so the box is at full scale when the test
    // goes on. Gives null if the panel is absent or of another type.
    UIGetGoodsPanel* Open(std::shared_ptr<GetGoodsData> data) {
        Global::UI->OpenPanel(UIPanelType::GetGoods, std::move(data));
        StepSeconds(0.4f);
        return Panel<UIGetGoodsPanel>(UIPanelType::GetGoods);
    }
    // Ids run from 20000 up, so a count of 4 gives 20000 to 20003 and none equals kSkill. The old
    // list is dropped first, which keeps one case's skills out of the next.
    void GiveSkills(int count) {
        hero->ListSkill.clear();
        for (int i = 0; i < count; ++i) {
            Server::Skill skill;
            skill.SkillId = 20000 + i;
            skill.Level = 1;
            hero->ListSkill.push_back(skill);
        }
    }
    std::string Sure() const { return Text(UIPanelType::GetGoods, "Box/SureBtn/Text"); }
    std::string Exit() const { return Text(UIPanelType::GetGoods, "Box/ExitBtn/Text"); }

    // The kind each Callback run was given, in order: 0 for a skill, 1 for a blessing. An empty
    // list means that no taker was told.
    std::vector<int32_t> taken;
    int closed = 0;
};

// Rows share one fixture, so the loop first puts back what an earlier row changed, then opens the
// dialog, checks its labels, confirms and checks the effect.
TEST_F(RewardDialogTest, EachRewardGetsItsOperationLabelsAndEffect) {
    struct Case {
        const char* what;
        GetGoodsType type;
        std::string strId;
        int skillsOwned;  // the hero's skill count; -1 gives the reward's own skill among four
        std::string wornBefore;
        std::string title;
        std::string sure;
        std::string exit;  // "" for a hidden conversion button
        // The exact calls expected on the skill bar, in order. Equipment rows expect none.
        std::vector<std::string> bar;
        // An empty tip skips the check; it does not claim that no toast appeared.
        std::string tip;
        std::string wornAfter;
    };
    const std::vector<Case> cases = {
        {"a skill owned, among four", GetGoodsType::Skill, std::to_string(kSkill), -1, "",
         "获得技能", "升级技能", "转化 100", {"upgrade 10001"}, "升级成功", ""},
        {"a new skill with four owned", GetGoodsType::Skill, std::to_string(kSkill), 4, "",
         "获得技能", "替换技能", "转化 100", {"replace 1 10001 1", "continuation"}, "", ""},
        {"a new skill with three owned", GetGoodsType::Skill, std::to_string(kSkill), 3, "",
         "获得技能", "佩戴技能", "转化 100", {"add 10001 1"}, "佩戴成功", ""},
        {"equipment for an empty slot", GetGoodsType::Equip, "eq_wood_sword", 0, "", "获得装备",
         "佩戴装备", "转化 60", {}, "佩戴成功", "eq_wood_sword"},
        {"equipment for a filled slot", GetGoodsType::Equip, "eq_flame_sword", 0,
         "eq_wood_sword", "获得装备", "替换装备", "转化 220", {}, "替换成功", "eq_flame_sword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        skillBar.calls.clear();
        taken.clear();
        Hero().Clear();
        GiveSkills(c.skillsOwned < 0 ? 4 : c.skillsOwned);
        // The list becomes 20000, 20001, 10001, 20003. The hero has four skills as in the next
        // row, yet the dialog must offer an upgrade, so owning the skill counts before the full
        // bar does.
        if (c.skillsOwned < 0) hero->ListSkill[2].SkillId = kSkill;
        if (!c.wornBefore.empty()) Wear(c.wornBefore);
        // Read after the row's setup, so the later comparison covers only opening and confirming.
        const int gold = Gold();

        UIGetGoodsPanel* panel = Open(Reward(c.type, c.strId, kSkill));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Text(UIPanelType::GetGoods, "Box/Title"), c.title);
        EXPECT_EQ(Sure(), c.sure);
        EXPECT_TRUE(Active(UIPanelType::GetGoods, "Box/ExitBtn"));
        EXPECT_EQ(Exit(), c.exit);
        const bool isEquip = c.type == GetGoodsType::Equip;
        // Exactly one of the two content halves shows: the comparison for equipment, the plain
        // icon and text for the rest.
        EXPECT_EQ(Active(UIPanelType::GetGoods, "Box/UIEquipCompared"), isEquip);
        EXPECT_EQ(Active(UIPanelType::GetGoods, "Box/Other"), !isEquip);

        panel->OnClickSure();
        // Long enough for the box to shrink away, which the Showing check below depends on.
        StepSeconds(0.5f);
        EXPECT_EQ(skillBar.calls, c.bar);
        if (!c.tip.empty()) {
            EXPECT_EQ(LastTip(), c.tip);
        }
        EXPECT_EQ(Worn(c.strId), c.wornAfter);
        if (!c.wornBefore.empty()) {
            // Looks through everything the hero holds, not just the slot, so a replaced piece that
            // was only moved elsewhere would be found.
            for (const platform::ItemInfo& info : Hero().Items())
                EXPECT_NE(info.item->Name(), c.wornBefore) << "the replaced piece is gone";
        }
        EXPECT_EQ(Gold(), gold) << "taking a reward costs and pays nothing";
        EXPECT_FALSE(Showing(UIPanelType::GetGoods));
        // A replacement runs the taker's callback only once the slot is chosen (below).
        if (c.sure != "替换技能") {
            EXPECT_EQ(taken, (std::vector<int32_t>{static_cast<int>(c.type)}));
        }
    }
}

// The blessing joins the hero's list while the dialog opens. Confirming therefore only closes the
// dialog and tells the taker; a second entry, a payment or a message would mean it was taken for a
// duplicate.
TEST_F(RewardDialogTest, ANewBlessingIsOwnedAtTheOpeningAndConfirmingAddsNothing) {
    SetGold(10);
    UIGetGoodsPanel* panel = Open(Reward(GetGoodsType::Bless, kBless));
    EXPECT_EQ(hero->BlessList, (std::vector<std::string>{kBless})) << "owned before any press";
    EXPECT_EQ(Text(UIPanelType::GetGoods, "Box/Title"), "获得祝福");
    EXPECT_EQ(Sure(), "确定");
    EXPECT_FALSE(Active(UIPanelType::GetGoods, "Box/ExitBtn"));
    EXPECT_EQ(Text(UIPanelType::GetGoods, "Box/Other/Name"), "勇气");
    EXPECT_EQ(Text(UIPanelType::GetGoods, "Box/Other/Describe"), "攻击力提高5%");

    panel->OnClickSure();
    EXPECT_EQ(hero->BlessList.size(), 1u);
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(MsgBox(), "");
    EXPECT_EQ(taken, (std::vector<int32_t>{1}));
}

// The blessing is in the list before the dialog opens, which makes the reward a duplicate.
// Confirming turns it into gold: 10 + 50 = 60.
TEST_F(RewardDialogTest, AnOwnedBlessingPaysItsPriceWithAMessageBox) {
    hero->BlessList = {kBless};
    SetGold(10);
    UIGetGoodsPanel* panel = Open(Reward(GetGoodsType::Bless, kBless));
    EXPECT_EQ(hero->BlessList.size(), 1u) << "nothing is added at the opening";
    panel->OnClickSure();
    EXPECT_EQ(Gold(), 60) << "50 gold at rarity 0";
    EXPECT_EQ(MsgBox(), "已有重复祝福：勇气 折算获得金币：50");
    EXPECT_EQ(hero->BlessList.size(), 1u);
}

TEST_F(RewardDialogTest, ConvertingPaysTheGoldAndSkipsTheRewardAndTheCallback) {
    struct Case {
        GetGoodsType type;
        std::string strId;
        int gold;
    };
    // Gold is set back to 5 each round, so the rounds end at 405 and 105. The list of taken kinds
    // is not cleared between them, so its last check covers both.
    for (const Case& c : {Case{GetGoodsType::Equip, "eq_dragon_armor", 400},
                          Case{GetGoodsType::Skill, std::to_string(kSkill), 100}}) {
        SCOPED_TRACE(c.strId);
        SetGold(5);
        skillBar.calls.clear();
        UIGetGoodsPanel* panel = Open(Reward(c.type, c.strId, kSkill));
        panel->OnClickExit();
        StepSeconds(0.5f);
        EXPECT_EQ(Gold(), 5 + c.gold);
        EXPECT_EQ(Worn("eq_dragon_armor"), "");
        EXPECT_TRUE(skillBar.calls.empty());
        EXPECT_TRUE(taken.empty());
    }
}

TEST_F(RewardDialogTest, CloseCallbackRunsOnceBeforeTheBoxHasShrunkAndThePauseSpansTheDialog) {
    UIGetGoodsPanel* panel = Open(Reward(GetGoodsType::Equip, "eq_wood_sword"));
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
    platform::RectTransform* box = Node(UIPanelType::GetGoods, "Box")->GetRectTransform();
    EXPECT_FLOAT_EQ(box->LocalScale().x, 1.0f);

    panel->OnClickSure();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Showing(UIPanelType::GetGoods)) << "the box is still shrinking";
    // Both buttons are pressed again while the box shrinks. If either still worked, closed or
    // taken would count 2 at the end.
    panel->OnClickSure();
    panel->OnClickExit();
    StepSeconds(0.1f);
    EXPECT_GT(box->LocalScale().x, 0.0f);
    StepSeconds(0.4f);
    EXPECT_FALSE(Showing(UIPanelType::GetGoods));
    EXPECT_EQ(closed, 1) << "presses during the shrink do nothing";
    EXPECT_EQ(taken.size(), 1u);
    // One pause at the opening and one release at the end, with no extra broadcast from the
    // repeated presses.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

// Three dialogs in turn: a taker with a skill bar, no taker, and a taker without a skill bar. Only
// the first has to wait for the slot choice.
TEST_F(RewardDialogTest, AReplacementHandsTheCallbackToTheSlotChoice) {
    GiveSkills(4);
    UIGetGoodsPanel* panel = Open(Reward(GetGoodsType::Skill, std::to_string(kSkill), kSkill));
    EXPECT_EQ(panel->Operate(), GoodsOperateType::ReplaceSkill);
    panel->OnClickSure();
    EXPECT_TRUE(taken.empty()) << "the shop must not leave before the slot is chosen";
    EXPECT_EQ(skillBar.calls, (std::vector<std::string>{"replace 1 10001 1", "continuation"}));
    // Calling an empty std::function throws, so the test stops here if nothing was handed over.
    ASSERT_TRUE(skillBar.continuation);
    // Plays the part of the bar once the player has picked a slot; only now does the taker hear of
    // kind 0.
    skillBar.continuation();
    EXPECT_EQ(taken, (std::vector<int32_t>{0}));

    // Without a Callback the bar's own continuation (an engine reward's) is left alone.
    skillBar.calls.clear();
    auto data = Reward(GetGoodsType::Skill, std::to_string(kSkill), kSkill);
    data->Callback = nullptr;
    // Lets the earlier dialog finish closing before the next one opens.
    StepSeconds(0.5f);
    Open(data)->OnClickSure();
    EXPECT_EQ(skillBar.calls, (std::vector<std::string>{"replace 1 10001 1"}));

    // With no skill bar to choose a slot on, the taker goes on at once.
    battle->ChangeSkill = nullptr;
    // Still holds the 0 from the first dialog, which would hide whether this one ran its callback.
    taken.clear();
    StepSeconds(0.5f);
    Open(Reward(GetGoodsType::Skill, std::to_string(kSkill), kSkill))->OnClickSure();
    EXPECT_EQ(taken, (std::vector<int32_t>{0}));
}

TEST_F(RewardDialogTest, ARewardWithoutItsRowShowsItsIdAndEquipmentOffersOnlyConversion) {
    // Must exist before the dialog opens, because the warning is logged during the opening.
    platform::Log::Capture log;
    UIGetGoodsPanel* panel = Open(Reward(GetGoodsType::Equip, "eq_missing"));
    EXPECT_FALSE(Active(UIPanelType::GetGoods, "Box/SureBtn"));
    EXPECT_TRUE(Active(UIPanelType::GetGoods, "Box/ExitBtn"));
    // Without a row there is no price to read, so the conversion is offered at 0.
    EXPECT_EQ(Exit(), "转化 0");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "no Equip row eq_missing"));
    panel->OnClickExit();
    StepSeconds(0.5f);
    EXPECT_EQ(closed, 1);

    // Unlike equipment, a skill without a row can still be confirmed. It is left unconfirmed here,
    // and the next Open fills the dialog anew with the blessing.
    Open(Reward(GetGoodsType::Skill, "999999", 999999));
    EXPECT_EQ(Text(UIPanelType::GetGoods, "Box/Other/Name"), "999999");
    EXPECT_EQ(Text(UIPanelType::GetGoods, "Box/Other/Describe"), "");
    EXPECT_TRUE(Active(UIPanelType::GetGoods, "Box/SureBtn"));

    Open(Reward(GetGoodsType::Bless, "bless_missing"));
    EXPECT_EQ(Text(UIPanelType::GetGoods, "Box/Other/Name"), "bless_missing");
}

}  // namespace
