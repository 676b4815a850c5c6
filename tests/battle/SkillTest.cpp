// Slot skills: cost and cooldown, the refusals of TryUseSkill with their tips, the release and its
// targets, adding skills, one-off uses and the enemy camp's once-a-second pass.
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "battle/SkillGroup.h"
#include "platform/base/Log.h"

namespace {

using Battle::PropertyId;

// Follows a skill from its creation through refusal, payment, release and cooldown, and also the
// uses that skip the cost: ForceUseSkill and the enemy pass. TryUseSkill refuses on cooldown, MP,
// silence and freezing in that order; otherwise it takes the MP, raises UseSkill, applies the
// effects to the targets and raises UsedSkill. The battle's SkillReleaser still holds the user,
// skill and targets of the latest release afterwards, which is where the tests read them. Rows and
// assets have to be written before a skill is created, since creation needs both.
constexpr const char* kDamageFront =
    R"({"targetFilter": "Single", "effects": [{"kind": "Skill.DamageEffect"}]})";

TEST_F(SkillTest, CostAndCooldownFollowTheUsersReductionsAndTheLevel) {
    WriteRows({{.id = 1001, .mp = 30, .cd = 10, .upgradeReCdRate = 0.5f}});
    WriteSkill(1001, kDamageFront);
    FakeUnit& hero = Unit(CampType::Player, "hero");
    struct Case {
        float cdPer;
        float cdSecond;
        float costReduce;
        int level;
        float cdTime;
        int cost;
    };
    // The cooldown is the row's 10 s less the cdPer share of it and less 0.5 s for each level
    // above the first, plus cdSecond. The cost is the row's 30 MP less costReduce percent, rounded
    // down, and does not depend on the level.
    const Case cases[] = {
        {0.2f, 0.0f, 10.0f, 3, 7.0f, 27},  // 10 - 2 - 1; floor(27.0)
        {0.0f, 0.0f, 15.0f, 1, 10.0f, 25},  // floor(25.5)
        {0.0f, 2.0f, 0.0f, 1, 12.0f, 30},
        {1.5f, 0.0f, 100.0f, 1, 0.0f, 0},  // never below 0
    };
    for (const Case& c : cases) {
        hero.SetProperty(PropertyId::SKILL_CD_PER, c.cdPer);
        hero.SetProperty(PropertyId::SKILL_CD_SCEOND, c.cdSecond);
        hero.SetProperty(PropertyId::SKILL_COST_REDUCE_Per, c.costReduce);
        std::shared_ptr<SkillData> skill = SkillData::CreateSkill(1001, 0, &hero);
        ASSERT_TRUE(skill);
        // A created skill is at level 1 and UpgradeSkill takes the levels to add: 2 to reach level
        // 3, and 0, which must change nothing, to stay at 1.
        skill->UpgradeSkill(c.level - 1);
        EXPECT_FLOAT_EQ(skill->GetCdTime(), c.cdTime) << c.cdPer << " " << c.level;
        EXPECT_EQ(skill->CostMp(), c.cost) << c.costReduce;
    }
}

TEST_F(SkillTest, ASkillIsReadyUntilUsedAndTheClockIsNeverZeroOnTheFirstFrame) {
    WriteRows({{.id = 1001, .cd = 10}});
    WriteSkill(1001, kDamageFront);
    FakeUnit& hero = Unit(CampType::Player, "hero");
    std::shared_ptr<SkillData> skill = SkillData::CreateSkill(1001, 0, &hero);
    EXPECT_FALSE(skill->IsInCd()) << "never used";

    skill->ResetCd();  // at game time 0: the stamp must still mean "used"
    EXPECT_GT(skill->lastUseTime(), 0.0f);
    EXPECT_TRUE(skill->IsInCd());
    Wait(3.0f);
    EXPECT_FLOAT_EQ(skill->GetResidueCdTime(), 7.0f);
    // Cooldown takes seconds off what is left, here 7 - 2 = 5, without game time passing.
    skill->Cooldown(2.0f);
    EXPECT_FLOAT_EQ(skill->GetResidueCdTime(), 5.0f);
    // Waits exactly the rest, so the skill must count as ready at the moment the remainder reaches
    // 0, not some time later.
    Wait(5.0f);
    EXPECT_FALSE(skill->IsInCd());
    skill->ResetCd();
    EXPECT_TRUE(skill->IsInCd());
    skill->Refresh();
    EXPECT_FALSE(skill->IsInCd());
}

// Gives the tests a started round with a skill in slot 0 that costs 30 MP, cools for 10 s and
// deals 50 to the one enemy.
class TryUseSkillTest : public SkillTest {
protected:
    void SetUp() override {
        // The base class has to run first, because it selects the asset folder that the row and
        // the asset are then written to.
        SkillTest::SetUp();
        WriteRows({{.id = 1001, .mp = 30, .cd = 10, .args = {50}}});
        WriteSkill(1001, kDamageFront);
        hero = &Unit(CampType::Player, "hero");
        monster = &Unit(CampType::Enemy, "monster", 1000.0f);
        hero->SetProperty(PropertyId::ATTACK, 100.0f);
        battle.AddSkill(hero, 1001, 0, 1);
        battle.StartRound();
    }

    FakeUnit* hero = nullptr;
    FakeUnit* monster = nullptr;
};

TEST_F(TryUseSkillTest, RefusalsComeInTheirOrderWithTheirExactTips) {
    struct Case {
        const char* name;
        bool cooling;
        bool lowMp;
        bool silent;
        bool frozen;
        bool stunned;
        bool used;
        std::vector<std::string> tips;
    };
    // Each refused case but the last also meets conditions that are checked later, so its tip
    // proves which check comes first: the cooling hero also lacks MP and is silent and frozen, yet
    // only the cooldown is shown. Stunning is no ground for refusal, and freezing gives no tip.
    const Case cases[] = {
        {"cooling and low MP", true, true, true, true, false, false, {"技能冷却中"}},
        {"low MP and silent", false, true, true, true, false, false, {"能量不足"}},
        {"silent and frozen", false, false, true, true, false, false, {"沉默中 无法使用技能"}},
        {"frozen alone", false, false, false, true, false, false, {}},
        {"stunned", false, false, false, false, true, true, {}},
        {"ready", false, false, false, false, false, true, {}},
    };
    for (const Case& c : cases) {
        // One hero serves all the cases, so buffs, cooldown and MP are set afresh for each;
        // otherwise the use in the stunned case would leave the ready case cooling and short of
        // MP.
        SkillData* skill = hero->SkillGroup()->GetByIndex(0);
        for (const std::shared_ptr<BuffData>& buff : hero->BuffGroup()->Buffs()) {
            hero->BuffGroup()->Remove(buff.get());
        }
        if (c.cooling) {
            skill->ResetCd();
        } else {
            skill->Refresh();
        }
        // 29 is one short of the cost of 30, and 40 leaves 10 after paying, so a refusal that took
        // MP would show in the check below.
        hero->SetProperty(PropertyId::MP, c.lowMp ? 29.0f : 40.0f);
        if (c.silent) battle.AddAbnormalState(AbnormalStateType::Silent, hero, 5.0f, 0);
        if (c.frozen) hero->Frozen();
        if (c.stunned) hero->Vertigo(2.0f, "stun");
        view.tips.clear();
        view.usedSkills.clear();
        platform::Log::Capture log;

        EXPECT_EQ(battle.TryUseSkill(hero, 0, false), c.used) << c.name;
        EXPECT_EQ(view.tips, c.tips) << c.name;
        EXPECT_EQ(hero->GetProperty(PropertyId::MP), c.used ? 10.0f : (c.lowMp ? 29.0f : 40.0f))
            << c.name;
        EXPECT_EQ(view.usedSkills.size(), c.used ? 1u : 0u) << c.name;
        // The frozen refusal leaves only a warning in the log, and only when no earlier check has
        // already refused.
        EXPECT_EQ(log.Contains(platform::LogLevel::Warning, "冻结中 无法使用技能"),
                  c.frozen && !c.cooling && !c.lowMp && !c.silent)
            << c.name;

        // Without tips nothing is shown for any refusal.
        if (!c.used) {
            // The refused call changed neither MP nor cooldown, so the same refusal can be
            // provoked again, now with tips switched off.
            view.tips.clear();
            EXPECT_FALSE(battle.TryUseSkill(hero, 0, true)) << c.name;
            EXPECT_TRUE(view.tips.empty()) << c.name;
        }
    }
    EXPECT_FALSE(battle.TryUseSkill(hero, 3, false)) << "an empty slot";
    // There are four slots, 0 to 3, so 7 is out of range and must be refused like an empty slot.
    EXPECT_FALSE(battle.TryUseSkill(hero, 7, false));
}

TEST_F(TryUseSkillTest, AUseStartsTheCooldownAndReportsTheRelease) {
    hero->SetProperty(PropertyId::MP, 100.0f);
    std::vector<std::string> log;
    Listen(*hero, log, {EventType::UseSkill, EventType::UsedSkill});
    ASSERT_TRUE(battle.TryUseSkill(hero, 0, false));
    EXPECT_EQ(log, (std::vector<std::string>{"hero:UseSkill", "hero:UsedSkill"}));
    EXPECT_EQ(Damages(), std::vector<int32_t>{50});
    // The view is told the slot index, not the skill id 1001.
    EXPECT_EQ(view.usedSkills, std::vector<int32_t>{0});
    EXPECT_EQ(battle.SkillReleaser().User(), hero);
    EXPECT_EQ(battle.SkillReleaser().SkillData(), hero->SkillGroup()->GetByIndex(0));
    EXPECT_EQ(Names(battle.SkillReleaser().Targets()), std::vector<std::string>{"monster"});
    EXPECT_TRUE(hero->SkillGroup()->GetByIndex(0)->IsInCd());
}

TEST_F(SkillTest, AUseWhoseTargetsAreAllDeadPaysAndReportsButStartsNoCooldown) {
    WriteRows({{.id = 1002, .mp = 30, .cd = 10, .args = {50}}});
    WriteSkill(1002, R"({"effects": [{"kind": "Skill.DamageEffect"}]})");
    FakeUnit& hero = Unit(CampType::Player, "hero");
    Unit(CampType::Enemy, "dead", 0.0f);
    // Exactly the cost is enough: 30 - 30 leaves 0.
    hero.SetProperty(PropertyId::MP, 30.0f);
    battle.AddSkill(&hero, 1002, 0, 1);
    battle.StartRound();
    std::vector<std::string> log;
    Listen(hero, log, {EventType::UseSkill, EventType::UsedSkill});

    EXPECT_TRUE(battle.TryUseSkill(&hero, 0, false));
    EXPECT_EQ(hero.GetProperty(PropertyId::MP), 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"hero:UseSkill", "hero:UsedSkill"}));
    EXPECT_EQ(view.usedSkills, std::vector<int32_t>{0});
    // A dead unit stays in the target list and is passed over only when the effects are applied,
    // which is why there is a target but no damage.
    EXPECT_EQ(Names(battle.SkillReleaser().Targets()), std::vector<std::string>{"dead"});
    EXPECT_TRUE(view.damages.empty());
    EXPECT_FALSE(hero.SkillGroup()->GetByIndex(0)->IsInCd());
}

TEST_F(SkillTest, ATargetCountOfThreeOverOneCandidateHitsItThreeTimesWithDepthDivision) {
    // Each earlier hit on the same unit halves the damage: 40, then 40 / 2 = 20, then 40 / 4 = 10.
    WriteRows({{.id = 1003, .args = {40}}});
    WriteSkill(1003, R"({"targetCount": 3, "effects": [
        {"kind": "Skill.DamageEffect", "isDepthDivision": true}]})");
    FakeUnit& hero = Unit(CampType::Player, "hero");
    Unit(CampType::Enemy, "monster", 1000.0f);
    hero.SetProperty(PropertyId::ATTACK, 100.0f);
    battle.StartRound();
    battle.ForceUseSkill(&hero, 1003);
    EXPECT_EQ(Names(battle.SkillReleaser().Targets()),
              (std::vector<std::string>{"monster", "monster", "monster"}));
    // The second and third hits see one and two earlier hits of the same unit.
    EXPECT_EQ(Damages(), (std::vector<int32_t>{40, 20, 10}));
}

TEST_F(SkillTest, TheTargetFilterCountsOnlyWhenTheSkillTakesAllCandidates) {
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& boss = Unit(CampType::Enemy, "boss", 1000.0f);
    // The boss matches the filter in the asset, and a match means being left out of the targets.
    boss.monsterRoleType = 3;
    std::vector<Row> rows;
    // A count of 0 takes all candidates and applies the filter, which leaves none; a count of 2
    // ignores it and fills both entries with the boss. The ids come out as 1010 and 1012.
    for (int count : {0, 2}) {
        WriteSkill({.id = 1010 + count, .args = {10}},
                   R"({"targetCount": )" + std::to_string(count) + R"(, "effects": [
                       {"kind": "Skill.DamageEffect"}],
                       "Filter": {"kind": "Hook.UnitFilter", "monsterRoleType": 3}})",
                   rows);
    }
    // WriteRows produces the whole table in one go, so it waits until the loop has collected both
    // rows.
    WriteRows(rows);
    battle.StartRound();
    battle.ForceUseSkill(&hero, 1010);
    EXPECT_TRUE(battle.SkillReleaser().Targets().empty());
    battle.ForceUseSkill(&hero, 1012);
    EXPECT_EQ(Names(battle.SkillReleaser().Targets()), (std::vector<std::string>{"boss", "boss"}));
}

TEST_F(SkillTest, EveryTargetsEffectsReadTheArgumentsFromTheFirstAtTheSkillsLevel) {
    // The effects take the arguments in turn: damage the first, the state's duration the second.
    // Each target has to start again at the first, or the second unit would find no arguments left
    // after the two that the first unit used.
    WriteRows({{.id = 1004, .args = {10, 3}, .upgradeArgRate = {5, 1}}});
    WriteSkill(1004, R"({"targetFilter": "None", "effects": [
        {"kind": "Skill.DamageEffect"},
        {"kind": "Skill.AbnormalStateEffect", "type": "Burn", "layer": 2}]})");
    FakeUnit& hero = Unit(CampType::Player, "hero");
    FakeUnit& first = Unit(CampType::Enemy, "first", 1000.0f);
    FakeUnit& second = Unit(CampType::Enemy, "second", 1000.0f);
    hero.SetProperty(PropertyId::ATTACK, 100.0f);
    battle.AddSkill(&hero, 1004, 1, 2);
    battle.StartRound();
    battle.UseSkill(&hero, hero.SkillGroup()->Share(1));

    EXPECT_EQ(Damages(), (std::vector<int32_t>{15, 15}));  // 10 + 5 at level 2
    for (FakeUnit* unit : {&first, &second}) {
        BuffData* burn = unit->BuffGroup()->Get(12001);
        ASSERT_NE(burn, nullptr) << unit->Name();
        EXPECT_EQ(burn->Duration(), 4.0f) << "3 + 1 at level 2";
        EXPECT_EQ(burn->Layer(), 2);
    }
}

TEST_F(SkillTest, AddingASkillRaisesNewSkillAndRefusesAnIdAlreadySlotted) {
    WriteRows({{.id = 1001}, {.id = 1002}});
    WriteSkill(1001, kDamageFront);
    WriteSkill(1002, kDamageFront);
    WriteAsset("Buffs/900.json", R"({"triggerTiming": "NewSkill", "effects": [
        {"kind": "Buff.UpgradeSkillLevel", "upgradeLevel": 2}]})");
    FakeUnit& hero = Unit(CampType::Player, "hero");
    // The buff has to be on the hero before AddSkill, since it acts at the moment NewSkill is
    // raised.
    hero.BuffGroup()->AddBuff(900, "天赋", 0, 0);

    battle.AddSkill(&hero, 1001, 0, 1);
    ASSERT_NE(hero.SkillGroup()->GetByIndex(0), nullptr);
    EXPECT_EQ(hero.SkillGroup()->GetByIndex(0)->Level(), 3) << "1 + the buff's 2";
    EXPECT_EQ(hero.SkillGroup()->GetByIndex(0)->Index(), 0);

    platform::Log::Capture log;
    // Slot 2 is free, so only the repeated id can be the reason for the refusal.
    battle.AddSkill(&hero, 1001, 2, 1);
    EXPECT_EQ(hero.SkillGroup()->GetByIndex(2), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "已经存在相同的SkillId: 1001"));

    // The group's own Add does not mind repeated ids, unlike the battle's AddSkill: three copies
    // of 1002 fill slots 1 to 3 beside 1001 in slot 0.
    for (int i = 0; i < 3; ++i) hero.SkillGroup()->Add(1002);
    EXPECT_EQ(hero.SkillGroup()->FindEmptyIndex(), -1);
    hero.SkillGroup()->Add(1002);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "技能已经满了"));
    EXPECT_TRUE(hero.SkillGroup()->Remove(1));
    // Index 4 is just past the last slot, so nothing is removed and slot 1 remains the only empty
    // one.
    EXPECT_FALSE(hero.SkillGroup()->Remove(4));
    EXPECT_EQ(hero.SkillGroup()->FindEmptyIndex(), 1);
}

TEST_F(SkillTest, ASkillWithoutItsAssetOrRowIsNotMade) {
    WriteRows({{.id = 1001}});
    WriteSkill(1002, kDamageFront);
    FakeUnit& hero = Unit(CampType::Player, "hero");
    platform::Log::Capture log;
    battle.AddSkill(&hero, 1001, 0, 1);  // no asset
    battle.AddSkill(&hero, 1002, 1, 1);  // no row
    EXPECT_EQ(hero.SkillGroup()->GetByIndex(0), nullptr);
    EXPECT_EQ(hero.SkillGroup()->GetByIndex(1), nullptr);
    // Forcing a skill that cannot be made has to end quietly, with nothing reported to the view.
    battle.ForceUseSkill(&hero, 1001);
    EXPECT_TRUE(view.usedSkills.empty());
}

TEST_F(SkillTest, AOneOffUseCostsNothingAndLeavesTheSlotsAlone) {
    WriteRows({{.id = 1001, .mp = 30, .cd = 10, .args = {20}}});
    WriteSkill(1001, kDamageFront);
    FakeUnit& hero = Unit(CampType::Player, "hero");
    Unit(CampType::Enemy, "monster", 1000.0f);
    hero.SetProperty(PropertyId::ATTACK, 100.0f);
    // 5 MP would not pay the 30, and the second forced use follows at once, so both succeed only
    // if cost and cooldown are skipped.
    hero.SetProperty(PropertyId::MP, 5.0f);
    battle.AddSkill(&hero, 1001, 0, 1);
    battle.StartRound();
    battle.ForceUseSkill(&hero, 1001);
    battle.ForceUseSkill(&hero, 1001);
    EXPECT_EQ(Damages(), (std::vector<int32_t>{20, 20}));
    EXPECT_EQ(hero.GetProperty(PropertyId::MP), 5.0f);
    // The index -1 belongs to a skill outside the slots: the forced use makes its own instead of
    // borrowing the one in slot 0, whose cooldown therefore stays untouched.
    EXPECT_EQ(battle.SkillReleaser().SkillData()->Index(), -1);
    EXPECT_FALSE(hero.SkillGroup()->GetByIndex(0)->IsInCd());
}

TEST_F(SkillTest, TheOnceASecondPassUsesTheEnemiesReadySkills) {
    WriteRows({{.id = 1001, .mp = 50, .cd = 3, .args = {10}}});
    WriteSkill(1001, kDamageFront);
    Unit(CampType::Player, "hero", 1000.0f);
    FakeUnit& monster = Unit(CampType::Enemy, "monster");
    monster.SetProperty(PropertyId::ATTACK, 100.0f);
    battle.AddSkill(&monster, 1001, 0, 1);
    battle.StartRound();
    // Eight half seconds make 4 s, with a pass at each full second; the passes at 2 s and 3 s find
    // the skill still cooling.
    for (int i = 0; i < 8; ++i) {
        // The game clock moves before the pass, because the cooldown is measured against it.
        Wait(0.5f);
        battle.OnSecondUpdate(0.5f);
    }
    // Uses at 1 s (ready) and 4 s (its 3 s cooldown over): every second, no cost.
    EXPECT_EQ(Damages(), (std::vector<int32_t>{10, 10}));
}

}  // namespace
