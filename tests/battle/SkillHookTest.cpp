// The hooks of a skill asset: the kill hooks after a release, the damage hooks inside the damage
// effect, the use hook after a release.
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "battle/SkillGroup.h"

namespace {

using Battle::PropertyId;

// Exercises the three places a skill asset can carry a hook, killer, damager and onUsed, by
// releasing a skill written for the test and reading what the fakes recorded. A test writes the
// row and the asset, builds its units, starts the round, then releases through UseSkill with a
// slotted skill or ForceUseSkill with an id. Damage alone does not lower HP here, so the kill
// tests call ViewLowersHp before the release, while the others keep HP as it was set.
class SkillHookTest : public SkillTest {
protected:
    // ATTACK is 100 so that a row's first argument, a percentage of it, reads directly as damage:
    // 50 gives 100 x 50 / 100 = 50.
    FakeUnit& Hero() {
        FakeUnit& hero = Unit(CampType::Player, "hero", 1000.0f);
        hero.SetProperty(PropertyId::ATTACK, 100.0f);
        return hero;
    }
};

TEST_F(SkillHookTest, AgainUseSkillReReleasesOncePerReleaseAndNeverFromItsOwnKills) {
    WriteRows({{.id = 1001, .args = {50}}});
    WriteSkill(1001, R"({"targetFilter": "None", "effects": [{"kind": "Skill.DamageEffect"}],
        "killer": {"kind": "Hook.AgainUseSkill"}})");
    FakeUnit& hero = Hero();
    Unit(CampType::Enemy, "fallen", 0.0f);  // dead before: never a kill
    FakeUnit& weak = Unit(CampType::Enemy, "weak", 10.0f);
    FakeUnit& weak2 = Unit(CampType::Enemy, "weak2", 10.0f);
    FakeUnit& tough = Unit(CampType::Enemy, "tough", 60.0f);
    ViewLowersHp();
    std::vector<std::string> log;
    Listen(hero, log, {EventType::UseSkill, EventType::UsedSkill});
    battle.AddSkill(&hero, 1001, 0, 1);
    battle.StartRound();
    // The re-release raises UsedSkill a second time but not UseSkill, hence one entry of the
    // latter and two of the former.
    battle.UseSkill(&hero, hero.SkillGroup()->Share(0));

    // Two kills in the first release give one re-release; it kills the tough one, which gives none.
    EXPECT_EQ(log, (std::vector<std::string>{"hero:UseSkill", "hero:UsedSkill", "hero:UsedSkill"}));
    // The first release hits the three living enemies for 50 each, which kills weak and weak2 and
    // leaves tough at 60 - 50 = 10; the re-release finds only tough and adds the fourth hit.
    EXPECT_EQ(Damages(), (std::vector<int32_t>{50, 50, 50, 50}));
    EXPECT_TRUE(weak.IsDead() && weak2.IsDead() && tough.IsDead());
    EXPECT_EQ(view.usedSkills, std::vector<int32_t>{0}) << "the re-release is not reported";
}

TEST_F(SkillHookTest, AgainUseSkillIgnoresTargetsThatWereDeadBeforeTheRelease) {
    WriteRows({{.id = 1001, .args = {50}}});
    WriteSkill(1001, R"({"targetFilter": "None", "effects": [{"kind": "Skill.DamageEffect"}],
        "killer": {"kind": "Hook.AgainUseSkill"}})");
    FakeUnit& hero = Hero();
    Unit(CampType::Enemy, "fallen", 0.0f);
    Unit(CampType::Enemy, "tough", 1000.0f);
    ViewLowersHp();
    std::vector<std::string> log;
    Listen(hero, log, {EventType::UsedSkill});
    battle.AddSkill(&hero, 1001, 0, 1);
    battle.StartRound();
    // Each use takes 50 from tough, which ends at 900, so nobody dies; a corpse taken for a kill
    // would add UsedSkill entries to the expected two.
    for (int i = 0; i < 2; ++i) battle.UseSkill(&hero, hero.SkillGroup()->Share(0));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SkillHookTest, TransformAbnormalStateMovesTheDeadUnitsStateToTheFirstOfItsCamp) {
    WriteRows({{.id = 1001, .args = {50}}});
    // MinHp singles out victim, with 10 HP against 1000, and the 50 damage kills it.
    WriteSkill(1001, R"({"targetFilter": "MinHp", "effects": [{"kind": "Skill.DamageEffect"}],
        "killer": {"kind": "Hook.TransformAbnormalState", "stateType": "Toxin"}})");
    // Replaces the fixture's asset without effects, so that the view hears the poison go on and
    // off.
    WriteAsset("Buffs/12002.json", R"({"triggerTiming": "Immediate", "effects": [
        {"kind": "Buff.ToxinEffect"}]})");
    FakeUnit& hero = Hero();
    FakeUnit& first = Unit(CampType::Enemy, "first", 1000.0f);
    FakeUnit& victim = Unit(CampType::Enemy, "victim", 10.0f);
    ViewLowersHp();
    battle.StartRound();
    battle.AddAbnormalState(AbnormalStateType::Toxin, &victim, 6.0f, 3);
    Frames(2, 1.0f);
    battle.ForceUseSkill(&hero, 1001);

    EXPECT_FALSE(victim.BuffGroup()->IsHasBuff(12002));
    BuffData* moved = first.BuffGroup()->Get(12002);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->Layer(), 3);
    EXPECT_FLOAT_EQ(moved->Duration(), 4.0f) << "what was left of 6 s after 2 s";
    EXPECT_EQ(view.buffEffects,
              (std::vector<std::string>{"Poison:on", "Poison:off", "Poison:on"}));
}

TEST_F(SkillHookTest, AbnormalStateDamageScalesOnlyAgainstUnitsUnderItsState) {
    // The second argument multiplies the damage under the state: 40 x 2.5 = 100 for burning, while
    // plain takes the bare 40.
    WriteRows({{.id = 1001, .args = {40, 2.5f}}});
    WriteSkill(1001, R"({"targetFilter": "None", "effects": [{"kind": "Skill.DamageEffect"}],
        "damager": {"kind": "Hook.AbnormalStateDamage", "stateType": "Burn"}})");
    FakeUnit& hero = Hero();
    FakeUnit& burning = Unit(CampType::Enemy, "burning", 1000.0f);
    Unit(CampType::Enemy, "plain", 1000.0f);
    battle.StartRound();
    battle.AddAbnormalState(AbnormalStateType::Burn, &burning, 0.0f, 1);
    battle.ForceUseSkill(&hero, 1001);
    EXPECT_EQ(Damages(), (std::vector<int32_t>{100, 40}));
}

TEST_F(SkillHookTest, HpPerDamageIsAPercentOfTheTargetsCurrentHp) {
    WriteRows({{.id = 1001, .args = {40, 10}}});
    WriteSkill(1001, R"({"targetFilter": "Single", "effects": [{"kind": "Skill.DamageEffect"}],
        "damager": {"kind": "Hook.HpPerDamage"}})");
    FakeUnit& hero = Hero();
    FakeUnit& monster = Unit(CampType::Enemy, "monster", 1000.0f);
    // A tenth of 355 is 35.5, cut to 35; 40 would mean the attack was used, 100 the maximum HP.
    monster.SetProperty(PropertyId::HP, 355.0f);
    battle.StartRound();
    battle.ForceUseSkill(&hero, 1001);
    EXPECT_EQ(Damages(), std::vector<int32_t>{35});
}

TEST_F(SkillHookTest, TheUseHookHealsByTheTargetEntriesUnderItsStateRepeatsCounted) {
    WriteRows({{.id = 1001, .args = {4}}});
    WriteSkill(1001, R"({"targetCount": 3,
        "onUsed": {"kind": "Hook.AbnormalStateReBloodSkillUsed", "stateType": "Burn"}})");
    FakeUnit& hero = Hero();
    // HP differs from HP_MAX so that the base of the heal shows: 12 % of 500 would be 60, not 120.
    hero.SetProperty(PropertyId::HP, 500.0f);
    FakeUnit& burning = Unit(CampType::Enemy, "burning", 1000.0f);
    battle.StartRound();
    battle.ForceUseSkill(&hero, 1001);
    EXPECT_TRUE(hero.heals.empty()) << "no target under the state: no heal";

    battle.AddAbnormalState(AbnormalStateType::Burn, &burning, 0.0f, 1);
    battle.ForceUseSkill(&hero, 1001);
    EXPECT_EQ(hero.heals, std::vector<float>{120.0f}) << "4 % x 3 entries of HP_MAX 1000";
}

}  // namespace
