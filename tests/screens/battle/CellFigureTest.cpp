// The cells and their figures on the battle panel: the figures' attack clocks (cadence, the hit
// 40 % into the interval, the watchdog, a stop during a pending hit, the boss on the hero's
// speed for camp Enemy), the weapon's swing, the bars, a monster's death, and the room figures.
#include <gtest/gtest.h>

#include <vector>

#include "BattleScreenFixture.h"
#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "core/EffectCreator.h"
#include "platform/base/Log.h"
#include "platform/scene/RectTransform.h"
#include "run/KelvaroUnit.h"
#include "screens/battle/BattleNpcAnimator.h"
#include "screens/battle/UIMonsterItem.h"
#include "screens/battle/UIRoleItem.h"
#include "ui/UIImageComp.h"

namespace {

// Steps the battle panel at sixty frames a second and checks what the cells and their figures do
// over time. SetUp listens to the engine's two attack events and stores each hit with its camp,
// cell index and moment. The attack clock tests advance with Run, which keeps _time in step with
// the frames, and read the hits back per cell through HitsOf. The remaining tests look at the
// cells directly: the swing chosen by the weapon, the bars, the death effect and the sliding room
// figures.
class CellFigureTest : public BattleScreenTest {
protected:
    // The time is in seconds as counted by Run. The index is -1 when the attacker is not a
    // KelvaroUnit, so such a hit matches no cell.
    struct Hit {
        float at;
        CampType camp;
        int index;
    };

    void SetUp() override {
        BattleScreenTest::SetUp();
        // Nobody dies of the swings these tests count.
        hero->Attack = 1;
        hero->HpMax = 1000000;
        hero->Hp = 1000000;
        // The two events name the attacker differently: on_hit carries it as triggerUnit,
        // on_normal_attack as ownerUnit. Mixing them up would book hits on the wrong camp.
        for (const char* key : {"on_normal_attack", "on_hit"}) {
            MEventSystem::CallBack callback([this, key](MEventArgs* args) {
                auto* trigger = dynamic_cast<BattleEventTriggerArgs*>(args);
                IUnit* attacker =
                    std::string(key) == "on_hit" ? trigger->triggerUnit : trigger->ownerUnit;
                const auto* unit = dynamic_cast<const KelvaroUnit*>(attacker);
                hits.push_back(
                    {_time, attacker->Camp(), unit != nullptr ? unit->CellData().Index : -1});
                return false;
            });
            MEventSystem::getInstance().register_(key, callback, MEventSystem::PRIORITY_MAX);
            // The callback holds this, so its registration must not outlive the fixture. Key and
            // callback are kept together for that reason.
            _listeners.emplace_back(key, callback);
        }
    }

    // Game seconds since Open, frame by frame.
    void Run(float seconds) {
        // Rounds to the nearest whole frame: 2.05 s gives 123 frames and 3.95 s gives 237,
        // together the 360 frames of 6 s. A hit is stamped before its frame is added to _time, so
        // it can read up to one frame early.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            _time += 1.0f / 60.0f;
        }
    }
    // The hits of a camp's cell, by time.
    std::vector<float> HitsOf(CampType camp, int index) const {
        std::vector<float> at;
        for (const Hit& h : hits)
            if (h.camp == camp && h.index == index)
                at.push_back(h.at);
        return at;
    }
    // Passing true stops a cell's attacks and false starts them again. All five cells are told,
    // whether or not a monster stands there.
    void StopMonsters(UIBattlePanel* panel) {
        for (int i = 0; i < 5; ++i)
            panel->SetAttackBehavior(CampType::Enemy, i, true);
    }

    std::vector<Hit> hits;
    // Opening a panel does not reset it, so a test that opens several in turn has to set it back
    // to zero itself.
    float _time = 0.0f;
};

TEST_F(CellFigureTest, TheHeroHitsFortyPerCentIntoEachIntervalOfItsSpeed) {
    struct Case {
        float speed;
        std::vector<float> hitsAt;  // within the first 6 s of the run
    };
    // The fight starts at about 2 s. At speed 1 the first swing comes one interval later at 3.0
    // and lands 0.4 s after that, at 3.4. At speed 2 the interval is 0.5 s, so it is 2.5 plus 0.2,
    // and then a hit every half second.
    const Case cases[] = {
        {1.0f, {3.4f, 4.4f, 5.4f}},
        {2.0f, {2.7f, 3.2f, 3.7f, 4.2f, 4.7f, 5.2f, 5.7f}},
        {0.0f, {}},  // 100 s between swings
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        hits.clear();
        _time = 0.0f;
        UIBattlePanel* panel = Open();
        SetHeroSpeed(c.speed);
        // Long enough to pass the start of the fight at 2 s, and short enough to silence the
        // monsters before the earliest hero hit, at 2.7 s.
        Run(2.05f);
        StopMonsters(panel);
        Run(3.95f);
        const std::vector<float> at = HitsOf(CampType::Player, 2);
        // Has to stop the test on a mismatch, since the loop below uses the index of one list to
        // read the other.
        ASSERT_EQ(at.size(), c.hitsAt.size());
        // The clock ticks a new timer in the frame it is made: each interval may come a frame
        // early.
        for (size_t i = 0; i < at.size(); ++i)
            EXPECT_NEAR(at[i], c.hitsAt[i], 0.03f + static_cast<float>(i) / 60.0f) << i;
        _ui->ClosePanel(UIPanelType::Battle, false);
    }
}

TEST_F(CellFigureTest, TheWatchdogRestartsASlowHeroWithinASecondOfItsSpeedRising) {
    UIBattlePanel* panel = Open();
    // The timer started at this speed runs for 100 s. Without the watchdog the higher speed set
    // later would have no effect within the time of this test.
    SetHeroSpeed(0.0f);
    Run(2.05f);
    StopMonsters(panel);
    Run(3.0f);
    EXPECT_TRUE(HitsOf(CampType::Player, 2).empty());
    SetHeroSpeed(1.0f);
    const float raised = _time;
    Run(3.0f);
    const std::vector<float> at = HitsOf(CampType::Player, 2);
    ASSERT_FALSE(at.empty());
    // The restart comes at a watchdog tick within a second; its first hit 1.4 s after that.
    EXPECT_GE(at.front(), raised + 1.4f - 0.05f);
    EXPECT_LE(at.front(), raised + 2.4f + 0.05f);
}

TEST_F(CellFigureTest, AStopDuringAPendingHitCancelsItAndTheRestartWaitsAFullInterval) {
    UIBattlePanel* panel = Open();
    SetHeroSpeed(1.0f);
    Run(2.05f);
    StopMonsters(panel);
    UIRoleItem* figure = panel->Cell(CampType::Player, 2)->RoleItem();
    Run(1.1f);  // 3.15 s: the swing began at 3.0, its hit is due at 3.4
    // Guards the setup: if no hit were pending here, the checks that follow would pass without a
    // cancellation.
    ASSERT_TRUE(figure->HitPending());
    panel->SetAttackBehavior(CampType::Player, 2, true);
    EXPECT_FALSE(figure->HitPending());
    EXPECT_EQ(figure->AttackTimer(), 0);
    // Runs to 3.65 s, past the 3.4 s at which the cancelled hit was due.
    Run(0.5f);
    EXPECT_TRUE(HitsOf(CampType::Player, 2).empty()) << "the cancelled hit never lands";
    panel->SetAttackBehavior(CampType::Player, 2, false);
    const float restarted = _time;
    Run(2.0f);
    const std::vector<float> at = HitsOf(CampType::Player, 2);
    ASSERT_FALSE(at.empty());
    // The cut swing is not resumed. A full interval of 1.0 s passes first and the hit lands 0.4 s
    // into the new swing, 1.4 s in all.
    EXPECT_NEAR(at.front(), restarted + 1.4f, 0.05f);
}

TEST_F(CellFigureTest, TheBossSwingsOnTheHerosSpeedForCampEnemy) {
    SetLevel(10, 10);
    auto boss = Server::DataMgr::Get<Server::Role>(3);
    boss->AttackSpeed = 5.0f;  // its animation's speed only
    boss->Attack = 1;
    UIBattlePanel* panel = Open();
    ASSERT_TRUE(panel->Cell(CampType::Enemy, 2)->RoleItem()->IsBoss());
    SetHeroSpeed(1.0f);
    panel->SetAttackBehavior(CampType::Player, 2, true);
    Run(6.0f);
    // One swing a second, as the hero's speed gives, not five as the boss's record would.
    const std::vector<float> at = HitsOf(CampType::Enemy, 2);
    // On the hero's clock 6 s hold about three hits, near 3.4, 4.4 and 5.4, while a speed of 5
    // would give nearly twenty. At least two are needed to measure a gap.
    ASSERT_GE(at.size(), 2u);
    EXPECT_LE(at.size(), 3u);
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_NEAR(at[i] - at[i - 1], 1.0f, 0.05f);
}

TEST_F(CellFigureTest, TheWornWeaponPicksTheSwing) {
    struct Case {
        int weapon;
        RolePlayAnimationName swing;
    };
    // Weapon 0 still swings like a sword. The record is changed before the panel opens, and each
    // case opens a new one.
    for (const Case& c :
         {Case{0, RolePlayAnimationName::AttackSword}, Case{102, RolePlayAnimationName::AttackBow},
          Case{103, RolePlayAnimationName::AttackAxe}}) {
        hero->Weapons = c.weapon;
        UIBattlePanel* panel = Open();
        EXPECT_EQ(panel->Cell(CampType::Player, 2)->RoleItem()->AttackAnimation(), c.swing)
            << c.weapon;
        _ui->ClosePanel(UIPanelType::Battle, false);
    }
}

TEST_F(CellFigureTest, TheHerosCellShowsAnHpBarAndNoMpBar) {
    UIBattlePanel* panel = Open();
    UICellItem* cell = panel->Cell(CampType::Player, 2);
    EXPECT_TRUE(cell->HpFrame()->ActiveSelf());
    EXPECT_FALSE(cell->MpFrame()->ActiveSelf());
    EXPECT_TRUE(cell->IsShowCell());
    EXPECT_FALSE(panel->Cell(CampType::Player, 0)->IsShowCell()) << "an empty cell shows nothing";
}

TEST_F(CellFigureTest, ADeadMonsterLeavesItsRacesDeathEffectUntilTheCellStops) {
    UIBattlePanel* panel = Open();
    // Takes the first occupied enemy cell instead of assuming that the level puts a monster in a
    // fixed place.
    int index = -1;
    for (int i = 0; i < 5 && index < 0; ++i)
        if (!CellOf(CampType::Enemy, i).IsEmpty())
            index = i;
    ASSERT_GE(index, 0);
    UICellItem* cell = panel->Cell(CampType::Enemy, index);
    // Taken before the kill, while the monster is still shown, because the path of the death
    // effect is built from it.
    const std::string race = UIMonsterItem::RaceName(cell->MonsterItem()->Info().RaceType);
    battle->OnEnemyHurt(index, 100000000);
    EXPECT_FALSE(cell->IsShowCell());
    EXPECT_EQ(battle->FindUnit(CampType::Enemy, index), nullptr) << "the unit left the battle";
    EXPECT_FALSE(cell->MonsterItem()->ActiveSelf());
    // A reference to the live collection, so the later checks see what is in use at that moment.
    const auto& effects = cell->GetEffectCreator()->UsingEffects();
    EXPECT_TRUE(effects.Contains("Prefab/Effect/MonsterDeath/" + race + "Death"));
    StepSeconds(3.0f);
    EXPECT_TRUE(effects.Contains("Prefab/Effect/MonsterDeath/" + race + "Death"))
        << "no time limit";
    // Stopping the cell is what takes the effect away; the 3 s above have shown that time alone
    // does not.
    cell->StopBattle();
    EXPECT_EQ(cell->GetEffectCreator()->UsingEffects().Size(), 0u);
}

TEST_F(CellFigureTest, ARoomFigureSlidesInInASecondAndASecondOneOfItsPathIsRefused) {
    UIBattlePanel* panel = Open();
    BattleNpcAnimator* npcs = panel->NpcAnimator();
    ASSERT_NE(npcs, nullptr);
    int arrived = 0;
    npcs->Show(UIBattlePanel::kRelicsSprite, [&arrived] { ++arrived; });
    platform::GameObject* figure = npcs->Figure(UIBattlePanel::kRelicsSprite);
    ASSERT_NE(figure, nullptr);
    EXPECT_FLOAT_EQ(figure->GetRectTransform()->AnchoredPosition().x, 700.0f);
    {
        platform::Log::Capture capture;
        // Adds 10 instead of 1, so the final count of 1 proves both that the first figure arrived
        // once and that the refused request never called back.
        npcs->Show(UIBattlePanel::kRelicsSprite, [&arrived] { arrived += 10; });
        EXPECT_TRUE(capture.Contains(platform::LogLevel::Error,
                                     "已存在相同的npc: Prefab/Effect/RelicsSprite"));
        npcs->Show("Prefab/Effect/NoSuchFigure", nullptr);
        EXPECT_TRUE(capture.Contains(platform::LogLevel::Error,
                                     "找不到对应的npc预制体: Prefab/Effect/NoSuchFigure"));
    }
    // 0.9 s and then 1.05 s in total bracket the one second slide from x 700 to 200.
    StepSeconds(0.9f);
    EXPECT_EQ(arrived, 0);
    StepSeconds(0.15f);
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(figure->GetRectTransform()->AnchoredPosition().x, 200.0f);
    // Hiding a path that was never shown has to be tolerated. The hide after it removes the real
    // figure at once, with no frame in between.
    npcs->Hide("Prefab/Effect/NeverShown", true);
    npcs->Hide(UIBattlePanel::kRelicsSprite, true);
    EXPECT_EQ(npcs->Figure(UIBattlePanel::kRelicsSprite), nullptr);
}

}  // namespace
