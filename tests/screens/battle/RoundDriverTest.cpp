// The battle panel driving a run over the shipped tables: the opening and the tutorial, the start
// of each fight and its timings, the wrap-up of a won fight, the boss win, the loss, the rules
// that keep one fight wound up once and one run ended once, and nested pauses.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "BattleScreenFixture.h"
#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "config/Level.h"
#include "core/EventDispatcher.h"
#include "core/Observable.h"
#include "data/Relics.h"
#include "data/RelicsInterface.h"
#include "platform/agents/AgentRuntime.h"
#include "platform/base/Log.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemCollection.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/TutorialPlayer.h"
#include "platform/ui/TutorialStage.h"
#include "run/CardAgentBrain.h"
#include "run/SimpleAgent.h"
#include "run/cards/CardWorldManager.h"
#include "screens/battle/UIGetGoodsPanel.h"
#include "screens/battle/UIMonsterItem.h"
#include "screens/battle/UIRelicsEquipView.h"
#include "screens/battle/UIRelicsPanel.h"
#include "screens/battle/UIRoleItem.h"
#include "testing/CardWorldRecorders.h"

namespace {

// Plays runs through the battle panel in stepped time and checks what happens and when. Opening
// the panel starts the run; tests then wait with RunUntil for a state, or with StepSeconds to land
// just before or after a timed step. IndexOf and CountOf read one sequence in which saves, events
// and analytics names appear together, while analytics keeps the properties sent. Tests that need
// a certain outcome change the hero or the level before Open. The hero stands in player cell 2,
// the monsters in enemy cells 0 to 4.
class RoundDriverTest : public BattleScreenTest {
protected:
    // A hero who wins every fight at once, or loses it.
    void MakeHeroStrong() {
        // Hp is raised together with HpMax, so the hero starts at full health and outlasts the
        // fight.
        hero->Attack = 1000000;
        hero->HpMax = 1000000;
        hero->Hp = 1000000;
    }
    void MakeHeroFrail() {
        // With 1 health the first hit of at least 1 ends the run, and with 1 attack the hero is
        // unlikely to win before it lands.
        hero->Hp = 1;
        hero->HpMax = 1;
        hero->Attack = 1;
    }
    // Turns false when the last of the five cells is empty, which is before the panel winds the
    // fight up. Tests use that moment as the zero point for the half-second delay.
    bool Monsters() {
        for (int i = 0; i < 5; ++i)
            if (battle->FindUnit(CampType::Enemy, i) != nullptr)
                return true;
        return false;
    }
    int DifficultyRate() const {
        return Server::DataMgr::Get<std::int32_t>(Server::PropertyId::DifficultyRate);
    }
};

TEST_F(RoundDriverTest, AFightStartsInOrderAndItsFiguresTwoSecondsLaterStaggeredByCell) {
    UIBattlePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // At t0: the save, then the round's event, then analytics.
    const int saved = IndexOf("SaveAll(false)");
    // A missing entry has a negative index. With the save known to be at 0 or later, the two
    // comparisons below also prove that the event and the analytics entry exist.
    ASSERT_GE(saved, 0);
    EXPECT_LT(saved, IndexOf("on_round_start"));
    EXPECT_LT(IndexOf("on_round_start"), IndexOf("round_start"));
    EXPECT_EQ(UIBattlePanel::roomType, UIBattlePanel::RoomType::Fight);
    // A timer handle above 0 means the timer is pending and 0 means there is none. This one must
    // be back at 0 once the figures have started.
    EXPECT_GT(panel->StartAttackTimer(), 0);
    EXPECT_GT(panel->BattleTimer(), 0);
    UICellItem* heroCell = panel->Cell(CampType::Player, 2);
    ASSERT_NE(heroCell, nullptr);
    EXPECT_EQ(heroCell->RoleItem()->AttackTimer(), 0) << "nothing attacks before the 2 s";

    // Frame by frame: when each figure gets its first attack timer.
    std::vector<int> occupied;
    for (int i = 0; i < 5; ++i)
        if (!CellOf(CampType::Enemy, i).IsEmpty())
            occupied.push_back(i);
    ASSERT_FALSE(occupied.empty());
    std::map<int, float> startedAt;
    // Stays at -1 if the hero never starts, which then fails the comparison with 2 s.
    float heroAt = -1.0f;
    float t = 0.0f;
    // 240 frames are 4 s, enough for the latest start: cell 4 is due at 2.0 + 0.3 * 4 = 3.2 s.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        StepFrames(1);
        t += 1.0f / 60.0f;
        if (heroAt < 0 && heroCell->RoleItem()->AttackTimer() > 0)
            heroAt = t;
        for (int i : occupied) {
            // Only the first sighting is kept, so a timer renewed by later attacks does not move
            // the recorded time.
            if (startedAt.count(i) == 0 &&
                panel->Cell(CampType::Enemy, i)->MonsterItem()->AttackTimer() > 0)
                startedAt[i] = t;
        }
    }
    // The tolerance of 0.04 s is a little over two frames of 1/60 s, because starts are seen only
    // at frame ends.
    EXPECT_NEAR(heroAt, 2.0f, 0.04f) << "the hero starts 2 s in";
    for (int i : occupied) {
        ASSERT_EQ(startedAt.count(i), 1u) << "cell " << i;
        // The delay follows the cell index and not the order among occupied cells: with monsters
        // only in cells 1 and 3, they start at 2.3 s and 2.9 s.
        EXPECT_NEAR(startedAt[i], 2.0f + 0.3f * static_cast<float>(i), 0.05f) << "cell " << i;
    }
    EXPECT_EQ(panel->StartAttackTimer(), 0);
    EXPECT_EQ(CountOf("round_start"), 1);
    EXPECT_EQ(CountOf("on_round_start"), 1);
}

TEST_F(RoundDriverTest, TheTutorialIsSavedFirstAndHoldsTheFightUntilItsLastStep) {
    // The same constant is the save key and the stage name. False marks the tutorial as not yet
    // seen.
    Server::ServerSaver::GetInst().Save<bool>(UIBattlePanel::kTutorialStage, false);
    platform::TutorialPlayer* player = platform::TutorialPlayer::Create();
    ASSERT_TRUE(platform::TutorialPlayer::Present(UIBattlePanel::kTutorialStage));
    UIBattlePanel* panel = Open();
    // The mark is already set before the first tap, so a tutorial left halfway still counts as
    // seen.
    EXPECT_TRUE(Server::ServerSaver::GetInst().Load<bool>(UIBattlePanel::kTutorialStage, false));
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->PlayingStage()->Name(), UIBattlePanel::kTutorialStage);
    platform::TutorialStage* stage = player->GetStage(UIBattlePanel::kTutorialStage);
    EXPECT_EQ(stage->GetObject("SayHi")->FocusTarget(), panel->GetGameObject());
    EXPECT_EQ(stage->GetObject("InfoRect")->FocusTarget(),
              panel->GetGameObject()->Find("PlayerView/InfoRect"));

    // Without a tutorial the round start is logged during Open, so five empty seconds show that
    // the fight is really held back.
    StepSeconds(5.0f);
    EXPECT_EQ(CountOf("round_start"), 0) << "no fight while the tutorial shows";
    EXPECT_EQ(panel->BattleTimer(), 0);
    // One tap for each object of the stage, with a frame after it so that the tap is handled
    // before the next. The last one ends the tutorial and starts the fight.
    for (size_t i = 0; i < stage->ObjectCount(); ++i) {
        Tap();
        StepFrames(1);
    }
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(CountOf("round_start"), 1);
    EXPECT_GT(panel->BattleTimer(), 0);
}

TEST_F(RoundDriverTest, AWonFightIsWoundUpHalfASecondLaterAndTheNextFightFollows) {
    MakeHeroStrong();
    UIBattlePanel* panel = Open();
    // RunUntil stops when the last monster is gone, so the gold read next is still without the
    // loot.
    ASSERT_TRUE(RunUntil([&] { return !Monsters(); }, 30.0f));
    const int goldBefore = Gold();
    EXPECT_EQ(Rank(), 1);
    // 0.4 s is short of the half-second delay, and the further 0.15 s makes 0.55 s, just past it.
    StepSeconds(0.4f);
    EXPECT_EQ(UIBattlePanel::roomType, UIBattlePanel::RoomType::Fight) << "not wound up yet";
    StepSeconds(0.15f);
    EXPECT_EQ(Rank(), 2);
    // The loot is that of level 1, the level just won, although the rank already reads 2.
    const QuarnConfig::Level* level = Global::Cfg->GetLevelByLayer(1);
    ASSERT_NE(level, nullptr);
    EXPECT_GE(Gold() - goldBefore, level->LootGoldMin());
    // The upper bound is exclusive, and the max keeps the range from being empty when both limits
    // are equal: 20 and 20 give a bound of 21, so only 20 passes.
    EXPECT_LT(Gold() - goldBefore, std::max(level->LootGoldMax(), level->LootGoldMin() + 1));
    EXPECT_EQ(CountOf("on_round_end"), 1);
    EXPECT_EQ(panel->BattleTimer(), 0) << "the clock stops between fights";
    // The routing 0.1 s later: a room (which lets the run go on) or the next fight.
    ASSERT_TRUE(RunUntil([&] { return CountOf("round_start") == 2; }, 1.0f));
    EXPECT_EQ(UIBattlePanel::roomType, UIBattlePanel::RoomType::Fight);
    EXPECT_TRUE(Monsters());
}

TEST_F(RoundDriverTest, ABossWinEndsTheRunClearedWithoutNoticeAndRaisesTheDifficulty) {
    MakeHeroStrong();
    // With both values at 10 the first fight is the boss fight, so a single win ends the run.
    SetLevel(10, 10);
    const int difficulty = DifficultyRate();
    UIBattlePanel* panel = Open();
    ASSERT_TRUE(RunUntil([&] { return Showing(UIPanelType::Settlement); }, 40.0f));
    EXPECT_EQ(DifficultyRate(), difficulty + 1);
    ASSERT_EQ(analytics.Count("game_end"), 1);
    EXPECT_EQ(analytics.sent.back().second, (AnalyticsProperties{{"IsWin", true}}));
    // The notice belongs to a loss; a cleared run goes to the settlement without it.
    EXPECT_FALSE(panel->GetGameObject()->Find("GameOver")->ActiveSelf());
    EXPECT_FALSE(Showing(UIPanelType::Battle));
    // The closed panel is hidden and not destroyed, so its state can still be read.
    EXPECT_TRUE(panel->RunEnded());
}

TEST_F(RoundDriverTest, ALossShowsTheNoticeForTwoSecondsThenTheSettlementAndKeepsTheWornPieces) {
    MakeHeroFrail();
    platform::Inventory& inventory = *platform::InventoryRegistry::First();
    // The armor already lies in "Relic" and is not worn. It must be gone at the end, which shows
    // that the worn pieces replace the old content and are not added to it.
    inventory.Add("Relic", inventory.Database()->CreateItem("eq_cloth_armor"));
    UIBattlePanel* panel = Open();
    // Worn while the battle stands, so taking it on raises the battle system's handlers too.
    inventory.Add("Equipped", inventory.Database()->CreateItem("eq_flame_sword"));
    platform::GameObject* notice = panel->GetGameObject()->Find("GameOver");
    ASSERT_TRUE(RunUntil([&] { return notice->ActiveSelf(); }, 60.0f));
    EXPECT_EQ(analytics.Count("game_end"), 0);
    // A give-up during the notice is a second end of the same run.
    const int difficulty = DifficultyRate();
    // Capturing starts just before the broadcast, so the warning can be tied to the give-up.
    platform::Log::Capture capture;
    EventDispatcher::Broadcast<EventsType::AbandonBattle>();
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "ignored"));
    EXPECT_EQ(DifficultyRate(), difficulty) << "the run's end is counted once";
    // 1.9 s is just short of the notice's two seconds. The wait of at most 0.2 s that follows
    // places the settlement between 1.9 s and 2.1 s.
    StepSeconds(1.9f);
    EXPECT_FALSE(Showing(UIPanelType::Settlement));
    ASSERT_TRUE(RunUntil([&] { return Showing(UIPanelType::Settlement); }, 0.2f));
    EXPECT_FALSE(notice->ActiveSelf());
    ASSERT_EQ(analytics.Count("game_end"), 1);
    EXPECT_EQ(analytics.sent.back().second, (AnalyticsProperties{{"IsWin", false}}));
    EXPECT_FALSE(Showing(UIPanelType::Battle));
    EXPECT_EQ(battle->Battlefield(), nullptr) << "hiding the panel releases the battlefield";
    EXPECT_EQ(UIBattlePanel::roomType, UIBattlePanel::RoomType::Rest);
    // "Relic" holds exactly what was worn, for the heirs.
    std::vector<std::string> relics;
    for (const platform::ItemInfo& info : inventory.GetCollection("Relic")->Items())
        if (info.item != nullptr)
            relics.push_back(info.item->Name());
    EXPECT_EQ(relics, std::vector<std::string>{"eq_flame_sword"});
}

// A relic an ancestor left on the level the hero reaches: its spirit walks in after the won fight,
// the relic dialog names the family and the ancestor, and the run is held until a pick (or none)
// comes back; the record is used up, the reward dialog offers what was picked, and the routing
// follows.
TEST_F(RoundDriverTest, AnAncestorsRelicIsMetAfterAWonFightAndHoldsTheRunUntilAPick) {
    struct Case {
        std::vector<std::string> left;  // what the ancestor wore
        const char* offered;            // the reward dialog's equipment; null: none opens
    };
    // Both cases share one test body, so each pass clears the log for its counts and ends by
    // closing the panel, dropping the battlefield and going back to level 1.
    for (const Case& c : {Case{{"eq_flame_sword"}, "eq_flame_sword"}, Case{{}, nullptr}}) {
        SCOPED_TRACE(c.left.size());
        MakeHeroStrong();
        // The hero is of generation 2 and the ancestor of generation 1. The ancestor's level 2 is
        // the one reached by winning on level 1, so the first win already leads to the relic.
        hero->seniority = 2;
        Server::DataMgr::SetValue<std::string>(Server::PropertyId::FamilyName, "林");
        auto relic = std::make_shared<Server::Relics>();
        relic->seniority = 1;
        relic->roleName = "<b>青</b>";
        relic->deadLevel = 2;
        RelicsInterface::Save(relic);
        platform::Inventory& inventory = *platform::InventoryRegistry::First();
        for (const std::string& name : c.left)
            inventory.Add("Relic", inventory.Database()->CreateItem(name));
        log.clear();
        Open();
        if (c.offered != nullptr) {
            ASSERT_TRUE(RunUntil([&] { return Showing(UIPanelType::Relics); }, 30.0f));
            EXPECT_EQ(Rank(), 2);
            // The record is gone as soon as the dialog shows, before anything is picked, so the
            // same relic cannot be met again.
            EXPECT_EQ(RelicsInterface::GetRelicsByLevel(2, 2), nullptr) << "met once";
            auto* dialog = dynamic_cast<UIRelicsPanel*>(_ui->GetPanel(UIPanelType::Relics));
            ASSERT_NE(dialog, nullptr);
            const std::string title = dialog->GetGameObject()
                                          ->Find("Bottom/Title")
                                          ->GetComponent<platform::Text>()
                                          ->GetText();
            // The family name sits inside the dialog's own colour tag while the ancestor's tags
            // must not come through, so the names are escaped and not the whole title.
            EXPECT_NE(title.find("<color=#FFC753>林</color>的后人啊"), std::string::npos) << title;
            EXPECT_EQ(title.find("<b>"), std::string::npos) << "the typed name is escaped";
            // Routing normally comes 0.1 s after the wrap-up, so three seconds without a second
            // round start show that the run is held.
            StepSeconds(3.0f);
            EXPECT_EQ(CountOf("round_start"), 1) << "no routing while the dialog waits";
            UIRelicsEquipView* view = dialog->EquipView();
            // Checked before the first item is taken by index. The click selects it, and the
            // confirmation closes this dialog and opens the reward within the same call.
            ASSERT_EQ(view->ShownItems().size(), c.left.size());
            view->OnClickItem(view->ShownItems()[0], 0);
            view->OnClickSure();
            EXPECT_FALSE(Showing(UIPanelType::Relics));
            ASSERT_TRUE(Showing(UIPanelType::GetGoods));
            auto* reward = dynamic_cast<UIGetGoodsPanel*>(_ui->GetPanel(UIPanelType::GetGoods));
            ASSERT_NE(reward, nullptr);
            ASSERT_NE(reward->arg, nullptr);
            EXPECT_EQ(reward->arg->strId, c.offered);
            EXPECT_EQ(reward->arg->Type, GetGoodsType::Equip);
            // Closing the reward is what lets the run go on; the second round start comes only
            // after it.
            _ui->ClosePanel(UIPanelType::GetGoods, false);
            EXPECT_TRUE(RunUntil([&] { return CountOf("round_start") == 2; }, 2.0f))
                << "the run goes on";
        } else {
            // Nothing to pick: the dialog reports none and closes on its own at once.
            ASSERT_TRUE(RunUntil([&] { return CountOf("round_start") == 2; }, 30.0f))
                << "the run goes on";
            EXPECT_FALSE(Showing(UIPanelType::Relics));
            EXPECT_FALSE(Showing(UIPanelType::GetGoods));
        }
        EXPECT_TRUE(inventory.GetCollection("Relic")->Items().empty()) << "the relics are used up";
        EXPECT_EQ(RelicsInterface::GetRelicsByLevel(2, 2), nullptr);
        _ui->ClosePanel(UIPanelType::Battle, false);
        battle->ClearBattlefield();
        SetLevel(1, 10);
    }
}

TEST_F(RoundDriverTest, NestedPausesActOnTheFirstPauseAndTheLastResumeOnly) {
    UIBattlePanel* panel = Open();
    StepSeconds(2.1f);
    // The hero's timer exists only after the 2 s start delay, hence the 2.1 s above. Its handle is
    // what the pause checks look for.
    const int64_t heroTimer = panel->Cell(CampType::Player, 2)->RoleItem()->AttackTimer();
    ASSERT_GT(heroTimer, 0);
    // Finds the hero's timer by its guid. A timer that has ended reads as not paused, so a true
    // result also proves that it still exists.
    auto paused = [heroTimer] {
        for (const TimerInfo& t : Observable::Timers())
            if (t.guid == heroTimer)
                return t.isPuase;
        return false;
    };
    // Pauses are counted: these two make 2, the first resume leaves 1 and the fight still stands,
    // and the second brings 0 and lets it run.
    EventDispatcher::Broadcast<EventsType::PauseBattle>(true);
    EventDispatcher::Broadcast<EventsType::PauseBattle>(true);
    EXPECT_TRUE(battle->Battlefield()->IsPause());
    EXPECT_TRUE(paused());
    EventDispatcher::Broadcast<EventsType::PauseBattle>(false);
    EXPECT_TRUE(battle->Battlefield()->IsPause()) << "one dialog still open";
    EXPECT_TRUE(paused());
    EventDispatcher::Broadcast<EventsType::PauseBattle>(false);
    EXPECT_FALSE(battle->Battlefield()->IsPause());
    EXPECT_FALSE(paused());
    // A resume too many never counts below 0: the next pause acts again.
    EventDispatcher::Broadcast<EventsType::PauseBattle>(false);
    // The count stayed at 0 after the extra resume, so this pause makes it 1. Had it dropped to
    // -1, the pause would only reach 0 and stop nothing.
    EventDispatcher::Broadcast<EventsType::PauseBattle>(true);
    EXPECT_TRUE(battle->Battlefield()->IsPause());
    EXPECT_TRUE(UIBattlePanel::IsBattlePaused());
    // The pause state is static, so it is undone here to keep it from reaching the next test.
    EventDispatcher::Broadcast<EventsType::PauseBattle>(false);
}

TEST_F(RoundDriverTest, AnEliteRolledAfterAWinIsFoughtOnTheSameLevelAndNeverTwiceInARow) {
    MakeHeroStrong();
    // The director is in place before the panel opens, because the end of the first round already
    // asks it.
    auto* director = platform::GameObject::Create("CardAgentBrain")->AddComponent<CardAgentBrain>();
    platform::AgentRuntime::Add(director);
    ASSERT_EQ(CardAgentBrain::GetInst(), director);
    UIBattlePanel* panel = Open();
    ASSERT_TRUE(RunUntil([&] { return !Monsters(); }, 30.0f));
    // The round end asked the director (with the shipped model, its decision comes one runtime
    // step later); its decision asks for an elite.
    ASSERT_TRUE(RunUntil([&] { return director->CurrentAgent.has_value(); }, 0.1f));
    // The decision is replaced within the half second between the last monster's fall and the
    // wrap-up that acts on it.
    director->CurrentAgent = SimpleAgent(0, 1, 0);
    StepSeconds(0.55f);
    EXPECT_TRUE(battle->IsEliteRoom);
    EXPECT_EQ(battle->EliteRoomCount, 1);
    EXPECT_EQ(Rank(), 1) << "the elite is fought on the same level";
    ASSERT_TRUE(RunUntil([&] { return CountOf("round_start") == 2; }, 1.0f));
    EXPECT_TRUE(panel->GetGameObject()->Find("PlayerView/IsElite")->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return !Monsters(); }, 30.0f));
    // Asks for an elite again, so the refusal comes from the rule and not from a different
    // decision. The count stays at 1 and the rank moves on.
    director->CurrentAgent = SimpleAgent(0, 1, 0);
    StepSeconds(0.55f);
    EXPECT_FALSE(battle->IsEliteRoom) << "no elite after an elite";
    EXPECT_EQ(battle->EliteRoomCount, 1);
    EXPECT_EQ(Rank(), 2);
}

TEST_F(RoundDriverTest, TheStartingCardComesASecondInOnlyWithoutARestoredTable) {
    // The third field lists what the table must have reported about 1.1 s after opening; an empty
    // list means no card was created.
    struct Case {
        bool restored;
        bool abandoned;
        std::vector<std::string> calls;
    };
    for (const Case& c :
         {Case{false, false, {"new card_10005"}}, Case{true, false, {}}, Case{false, true, {}}}) {
        SCOPED_TRACE(testing::Message() << c.restored << c.abandoned);
        RecordingProvider provider;
        provider.cards.insert("card_10005");
        if (c.restored)
            provider.savedCards = RecordingProvider::Saved{{provider.GetCardDataById("a"), {}}};
        RecordingListener listener;
        UIBattlePanel* panel = Open();
        CardWorldManager* table = panel->CardWorld();
        ASSERT_NE(table, nullptr);
        // The provider and listener can be attached only once the panel has made its table, which
        // is still early enough because the card comes a full second after opening.
        table->SetDataProvider(&provider);
        table->SetCardWorldListener(&listener);
        // Half a second in, the card is still pending and the run can be abandoned. The 0.6 s that
        // follow pass the one-second mark at 1.1 s.
        StepSeconds(0.5f);
        // After the run's end the pending start-up steps do nothing.
        if (c.abandoned)
            EventDispatcher::Broadcast<EventsType::AbandonBattle>();
        StepSeconds(0.6f);
        EXPECT_EQ(listener.calls, c.calls);
        // Provider and listener are locals of this pass, so the table must let go of them before
        // they are destroyed.
        table->SetDataProvider(nullptr);
        table->SetCardWorldListener(nullptr);
        _ui->ClosePanel(UIPanelType::Battle, false);
    }
}

TEST_F(RoundDriverTest, AHeroWhoFallsAfterTheLastMonsterLosesTheRun) {
    UIBattlePanel* panel = Open();
    StepSeconds(2.1f);
    const int difficulty = DifficultyRate();
    for (int i = 0; i < 5; ++i)
        if (battle->FindUnit(CampType::Enemy, i) != nullptr)
            battle->OnEnemyHurt(i, 100000000);
    ASSERT_FALSE(Monsters());
    // No frame is stepped between the last monster's fall and the hero's, so the wrap-up of the
    // won fight is still pending when he dies.
    battle->OnPlayerHurt(100000000);
    EXPECT_FALSE(panel->Cell(CampType::Player, 2)->IsShowCell());
    StepSeconds(0.6f);
    EXPECT_TRUE(panel->RunEnded()) << "the wrap-up found no hero";
    // The win is not counted: the rank stays, and the difficulty falls by one as after a loss,
    // where a cleared run raises it by one.
    EXPECT_EQ(Rank(), 1);
    EXPECT_EQ(DifficultyRate(), difficulty - 1);
    // 2.5 s leave room for the two seconds of the loss notice.
    ASSERT_TRUE(RunUntil([&] { return Showing(UIPanelType::Settlement); }, 2.5f));
    EXPECT_EQ(analytics.Count("game_end"), 1);
    EXPECT_EQ(analytics.sent.back().second, (AnalyticsProperties{{"IsWin", false}}));
}

TEST_F(RoundDriverTest, HidingThePanelClosesTheRunsDialogsAndUndoesAPause) {
    UIBattlePanel* panel = Open();
    // The dialog and the pause are set up by hand, so closing the battle panel is the only step
    // here that can undo them.
    _ui->OpenPanel(UIPanelType::CheckBless);
    EventDispatcher::Broadcast<EventsType::PauseBattle>(true);
    ASSERT_TRUE(UIBattlePanel::IsBattlePaused());
    _ui->ClosePanel(UIPanelType::Battle, false);
    EXPECT_FALSE(Showing(UIPanelType::CheckBless));
    EXPECT_FALSE(UIBattlePanel::IsBattlePaused());
    // Looks at every timer in the shared list, since one left paused would outlast the panel.
    for (const TimerInfo& t : Observable::Timers())
        EXPECT_FALSE(t.isPuase);
    (void)panel;
}

}  // namespace
