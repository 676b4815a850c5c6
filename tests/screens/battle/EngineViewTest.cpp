// The battle panel as the engine's view: damage routing and its floating numbers, the cells'
// health reports, skill effects, the card description, the two reward requests and the
// recovery event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleScreenFixture.h"
#include "battle/DamageInfo.h"
#include "battle/ISkillReleaser.h"
#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "core/EffectCreator.h"
#include "core/EventDispatcher.h"
#include "core/ShowTipsEventArgs.h"
#include "data/BattleInterface.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "screens/battle/HudText.h"
#include "screens/battle/PlayerView.h"
#include "screens/battle/UIBattleHudView.h"
#include "ui/UIItemPool.h"

namespace {

// Plays the engine's side against the battle panel: tests hand it damage, skills and reward
// requests or fire events, then read the HP, the hurt tally, the floating numbers, the scene
// shakes and the log. FakeReleaser is a stub that carries a user and targets for the skill test
// and answers everything else with null, zero or false. EngineViewTest opens the panel with a hero
// of 1000 HP in player cell 2 and remembers the first occupied enemy cell, which the tests then
// use as their monster.
class FakeReleaser : public ISkillReleaser {
public:
    Battlefield* Battle() const override { return nullptr; }
    IUnit* User() const override { return user; }
    const std::vector<IUnit*>& Targets() const override { return targets; }
    void SetTargets(std::vector<IUnit*> t) override { targets = std::move(t); }
    ::SkillData* SkillData() const override { return nullptr; }
    void Use(IUnit*, const std::shared_ptr<::SkillData>&) override {}
    bool UseStatsSkill(IUnit*, StatsSkillBase&, const std::vector<IUnit*>&) override {
        return false;
    }
    int32_t GetSameTargetCountByCurrentIndex(IUnit*) const override { return 0; }
    IUnit* user = nullptr;
    std::vector<IUnit*> targets;
};

class EngineViewTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // Set before the panel opens, so that the hero's unit starts the battle with these values.
        // From then on the unit and the record hold their HP separately.
        hero->HpMax = 1000;
        hero->Hp = 1000;
        panel = Open();
        for (int i = 0; i < 5 && monster < 0; ++i)
            if (!CellOf(CampType::Enemy, i).IsEmpty())
                monster = i;
        // A test that went on with -1 would address a cell that does not exist.
        ASSERT_GE(monster, 0);
        EventDispatcher::Register<EventsType::OnSceneShake>(_shake);
    }
    void TearDown() override {
        // The delegate captures this, so it has to leave the static dispatcher before the fixture
        // is destroyed.
        EventDispatcher::Unregister<EventsType::OnSceneShake>(_shake);
        BattleScreenTest::TearDown();
    }
    // Returns null once the unit has died and left the battle, so Hp may be asked only for a
    // living one.
    IUnit* Unit(CampType camp, int index) { return battle->FindUnit(camp, index); }
    float Hp(CampType camp, int index) {
        return Unit(camp, index)->GetProperty(Battle::PropertyId::HP);
    }
    // The running count becomes readable only after EndRecordHurt has written it to BossRankHurt.
    // Calling this does not stop the counting: tests take it before and after a hit and compare
    // the difference.
    int Tally() {
        battle->EndRecordHurt();
        return Server::DataMgr::Get<std::int32_t>(Server::PropertyId::BossRankHurt);
    }
    DamageInfo Damage(IUnit* unit, int amount, bool crit = false) {
        DamageInfo info;
        info.DmgUnit = unit;
        info.Damage = amount;
        info.isCrit = crit;
        return info;
    }

    UIBattlePanel* panel = nullptr;
    int monster = -1;
    int shakes = 0;
    // Counts the shakes; the tests compare the total after each step, since it is never set back
    // within a test.
    platform::Delegate<> _shake{[this] { ++shakes; }};
};

TEST_F(EngineViewTest, EngineDamageIsRoutedByCampWithOneNumberPerHit) {
    // A monster hit: shown, tallied, then taken off its HP; a critical one shakes the scene.
    const float monsterHp = Hp(CampType::Enemy, monster);
    const int tally = Tally();
    panel->OnDamage(Damage(Unit(CampType::Enemy, monster), 7, true));
    EXPECT_FLOAT_EQ(Hp(CampType::Enemy, monster), monsterHp - 7.0f);
    EXPECT_EQ(Tally(), tally + 7);
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(panel->HudView()->Playing(), 1) << "the HP write adds no number of its own";
    EXPECT_TRUE(panel->Cell(CampType::Enemy, monster)->GetEffectCreator() != nullptr);

    // The hero's cell: its HP goes down through the HP refresh.
    const float heroHp = Hp(CampType::Player, 2);
    panel->OnDamage(Damage(Unit(CampType::Player, 2), 40));
    EXPECT_FLOAT_EQ(Hp(CampType::Player, 2), heroHp - 40.0f);
    // No time has passed since the monster was hit, so its number is still floating beside the
    // hero's.
    EXPECT_EQ(panel->HudView()->Playing(), 2);
    EXPECT_EQ(shakes, 1);

    // Every number goes back to the pool 0.75 s later.
    StepSeconds(0.8f);
    EXPECT_EQ(panel->HudView()->Playing(), 0);
    // Both numbers, one per hit, are back in the pool. The next hit takes one out, which leaves 1
    // and shows that no new item was built.
    EXPECT_EQ(UIItemPool::QueuedCount(UIBattleHudView::kItemPath), 2u);
    panel->OnDamage(Damage(Unit(CampType::Enemy, monster), 1));
    EXPECT_EQ(UIItemPool::QueuedCount(UIBattleHudView::kItemPath), 1u) << "taken from the pool";
}

TEST_F(EngineViewTest, ALethalMonsterHitKillsThroughItsHealthReportAndStillCounts) {
    const int tally = Tally();
    // The cast drops any fraction, and the 10 on top makes sure the hit exceeds the HP that is
    // left.
    const int amount = static_cast<int>(Hp(CampType::Enemy, monster)) + 10;
    panel->OnDamage(Damage(Unit(CampType::Enemy, monster), amount));
    EXPECT_EQ(Unit(CampType::Enemy, monster), nullptr);
    EXPECT_FALSE(panel->Cell(CampType::Enemy, monster)->IsShowCell());
    // The full amount is tallied, including the part beyond the monster's remaining HP.
    EXPECT_EQ(Tally(), tally + amount);
}

TEST_F(EngineViewTest, ALethalHitOnTheHeroEndsTheRunOnce) {
    platform::Log::Capture capture;
    panel->OnDamage(Damage(Unit(CampType::Player, 2), 5000));
    EXPECT_EQ(Unit(CampType::Player, 2), nullptr);
    EXPECT_TRUE(panel->RunEnded());
    EXPECT_FALSE(panel->Cell(CampType::Player, 2)->IsShowCell());
    // Leaves time for the settlement to appear, and for a second end of the run to show up in the
    // count if there were one.
    StepSeconds(2.1f);
    EXPECT_EQ(analytics.Count("game_end"), 1);
    EXPECT_TRUE(Showing(UIPanelType::Settlement));
}

TEST_F(EngineViewTest, HealthModifiesShowNumbersInTheirFonts) {
    UICellItem* cell = panel->Cell(CampType::Player, 2);
    // Reported straight to the panel without a DamageInfo, and a fractional amount still makes a
    // single number.
    panel->OnCellHealthGetModify(cell, 12.6f);
    EXPECT_EQ(panel->HudView()->Playing(), 1);

    struct Case {
        bool heal, crit;
        DamageSource source;
        const char* font;
    };
    // The cases fix the precedence: healing wins over a critical hit, a critical hit wins over the
    // source, and after that skill and buff share a font. Only a plain attack gets the normal one.
    for (const Case& c : {Case{true, true, DamageSource::Attack, "HealFont"},
                          Case{false, true, DamageSource::Skill, "CritFont"},
                          Case{false, false, DamageSource::Skill, "SkillFont"},
                          Case{false, false, DamageSource::Buff, "SkillFont"},
                          Case{false, false, DamageSource::Attack, "NormalFont"}}) {
        DamageInfo info;
        info.isHeal = c.heal;
        info.isCrit = c.crit;
        info.Source = c.source;
        EXPECT_STREQ(HudText::FontFor(info), c.font);
    }
}

TEST_F(EngineViewTest, ReportsOnOtherUnitsAndWrongPayloadsAreLoggedAndIgnored) {
    platform::Log::Capture capture;
    // Damage without a unit belongs to no cell, so it must be logged and produce no floating
    // number.
    panel->OnDamage(Damage(nullptr, 10));
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "not ours"));
    EXPECT_EQ(panel->HudView()->Playing(), 0);

    // A plain MEventArgs in place of ShowTipsEventArgs: the listener has to check the type and log
    // the event by its key.
    MEventArgs other;
    MEventSystem::getInstance().fire("on_show_tips", &other);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "on_show_tips"));

    platform::GameObject* box = panel->GetGameObject()->Find("EffectItem");
    // The flag decides whether the same card id opens or closes the description box.
    ShowTipsEventArgs show("card_10005", true);
    MEventSystem::getInstance().fire("on_show_tips", &show);
    EXPECT_TRUE(box->ActiveSelf());
    ShowTipsEventArgs hide("card_10005", false);
    MEventSystem::getInstance().fire("on_show_tips", &hide);
    EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(EngineViewTest, ASkillShowsEffect10000OnEveryTargetAndOnlyTheHerosActiveSkillShakes) {
    FakeReleaser releaser;
    releaser.user = Unit(CampType::Player, 2);
    // The hero is among the targets as well, so the effect is shown to follow the target list and
    // not the enemy camp.
    releaser.targets = {Unit(CampType::Enemy, monster), Unit(CampType::Player, 2)};
    // The second argument tells the kinds apart: 1 is passive and never shakes here, 0 is active
    // and shakes when the hero is the user.
    panel->OnUsedSkill(&releaser, 1);
    EXPECT_EQ(shakes, 0) << "a passive skill";
    panel->OnUsedSkill(&releaser, 0);
    EXPECT_EQ(shakes, 1);
    for (UICellItem* cell :
         {panel->Cell(CampType::Enemy, monster), panel->Cell(CampType::Player, 2)}) {
        // The effect hangs below the cell under its own id as name, which is how it is found.
        platform::GameObject* effect = cell->gameObject.Get()->Find("10000");
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->ActiveSelf());
    }
    releaser.user = Unit(CampType::Enemy, monster);
    panel->OnUsedSkill(&releaser, 0);
    EXPECT_EQ(shakes, 1) << "a monster's skill";
}

TEST_F(EngineViewTest, TheRewardRequestsCarryTheIdAndLetTheRunGoOnOnce) {
    // Lets the opening fight begin first, so that its round_start is part of the baseline and the
    // later counts show only what the rewards set off.
    StepSeconds(2.1f);
    const int fights = analytics.Count("round_start");
    platform::Log::Capture capture;
    panel->OnShowEquipInfoPanel(7);
    StepFrames(1);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Info, "reward of kind 2 \"7\""));
    EXPECT_EQ(analytics.Count("round_start"), fights + 1);

    panel->OnShowSkillInfoPanel(5, 3);
    StepFrames(1);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Info, "reward of kind 0 \"5\""));
    EXPECT_EQ(analytics.Count("round_start"), fights + 2) << "no replacement began";
    // The slot choice that may follow runs nothing more.
    panel->GetPlayerView()->SetReplaceSkillState(false, 5, 3);
    EXPECT_EQ(analytics.Count("round_start"), fights + 2);
}

TEST_F(EngineViewTest, ARecoveryRaisesTheHeroUnitByWhatTheRecordGained) {
    // Unit and record are lowered separately to the same 500, as hurting the unit in the battle is
    // not relied on to change the record.
    battle->OnPlayerHurt(500);
    hero->Hp = 500;
    // Recovers a tenth of the maximum: 0.1 of 1000 is 100, which takes both the record and the
    // unit from 500 to 600.
    EventDispatcher::Broadcast<EventsType::OnRecoverHpMp>(0.1f, 0.0f);
    EXPECT_FLOAT_EQ(hero->Hp, 600.0f);
    EXPECT_FLOAT_EQ(Hp(CampType::Player, 2), 600.0f);
    // Capped at the maximum.
    EventDispatcher::Broadcast<EventsType::OnRecoverHpMp>(1.0f, 0.0f);
    // A full recovery on top of 600 would reach 1600, so the unit has to stop at its own maximum.
    EXPECT_FLOAT_EQ(Hp(CampType::Player, 2),
                    Unit(CampType::Player, 2)->GetProperty(Battle::PropertyId::HP_MAX));
}

}  // namespace
