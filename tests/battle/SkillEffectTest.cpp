// The skill effects: which arguments each kind reads, and what each does with them, with the
// shield's life (absorbing, breaking, its blast, shared amounts, a skill replaced meanwhile).
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "SkillFixture.h"
#include "battle/ISkillReleaser.h"
#include "battle/SkillData.h"
#include "battle/SkillGroup.h"
#include "battle/SkillReads.h"
#include "platform/base/Log.h"

namespace {

using Battle::PropertyId;

// The view records a shield's effect as this path followed by ":on" or ":off". Shield_Blue belongs
// to Skill.ShieldEffect and Shield_Normal to the shield of Skill.Damage2Effect.
constexpr const char* kBlue = "Prefab/Effect/Shield/Shield_Blue";
constexpr const char* kNormal = "Prefab/Effect/Shield/Shield_Normal";

// The tests follow one order: write the skill rows and their JSON, create the units, start the
// round, set a skill into a slot, release it with Use, then read the view and the units. Buffs
// marked for removal are dropped by a later Frame, so checks before and after one can differ.
class SkillEffectTest : public SkillTest {
protected:
    FakeUnit& Hero(float hp = 1000.0f) {
        FakeUnit& hero = Unit(CampType::Player, "hero", hp);
        // With an attack of 100, a damage argument reads directly as the damage: 30 % deals 30.
        hero.SetProperty(PropertyId::ATTACK, 100.0f);
        return hero;
    }

    // Releases the skill in the slot, without cost or checks.
    SkillData* Use(FakeUnit& user, int slot = 0) {
        // The local pointer keeps the skill alive during the release. The raw pointer returned
        // owns nothing, so it stays usable while the slot, a buff or another owner still holds the
        // skill.
        const std::shared_ptr<SkillData> skill = user.SkillGroup()->Share(slot);
        battle.UseSkill(&user, skill);
        return skill.get();
    }

    // The amounts the unit was dealt, in order.
    std::vector<int32_t> DamagesTo(const IUnit& unit) const {
        std::vector<int32_t> amounts;
        for (const DamageInfo& damage : view.damages) {
            // Damage that a shield absorbed completely is still recorded and appears here as 0.
            if (damage.DmgUnit == &unit)
                amounts.push_back(damage.Damage);
        }
        return amounts;
    }

    // Two buffs of one id can sit on a unit side by side, and this finds them all, in the order
    // the group holds them.
    static std::vector<BuffData*> BuffsWithId(IUnit& unit, int32_t id) {
        std::vector<BuffData*> found;
        for (const auto& buff : unit.BuffGroup()->Buffs()) {
            if (buff->Id() == id)
                found.push_back(buff.get());
        }
        return found;
    }
};

// A releaser whose targets a test sets, for target lists that no picking gives reliably.
class ScriptedReleaser : public ISkillReleaser {
public:
    // Battle and user are borrowed, so both must outlive the releaser.
    ScriptedReleaser(Battlefield* battle, IUnit* user) : _battle(battle), _user(user) {}

    Battlefield* Battle() const override { return _battle; }
    IUnit* User() const override { return _user; }
    const std::vector<IUnit*>& Targets() const override { return targets; }
    void SetTargets(std::vector<IUnit*> list) override { targets = std::move(list); }
    ::SkillData* SkillData() const override { return nullptr; }
    // Releases that start from within an effect do nothing here; a test drives its skill through
    // OnUse instead.
    void Use(IUnit*, const std::shared_ptr<::SkillData>&) override {}
    bool UseStatsSkill(IUnit*, StatsSkillBase&, const std::vector<IUnit*>&) override {
        return false;
    }
    // Counts how often the unit stands in the list before index, leaving out the entry at index
    // itself. For A, B, A, A and index 3 the answer for A is 2. The test has to move index along
    // with its calls, or the count stays the same.
    int32_t GetSameTargetCountByCurrentIndex(IUnit* unit) const override {
        int32_t count = 0;
        for (size_t i = 0; i < index && i < targets.size(); ++i)
            count += targets[i] == unit;
        return count;
    }

    // Public so that a test can fill the list directly, duplicates included.
    std::vector<IUnit*> targets;
    size_t index = 0;

private:
    Battlefield* _battle;
    IUnit* _user;
};

// Every case is a skill with one effect, released once. The cursor afterwards tells how many
// arguments the effect took, and the same effect's declared reads must allow that number.
TEST_F(SkillEffectTest, EachKindReadsTheArgumentsItsFieldsAndItsPlayAskFor) {
    struct Case {
        const char* effect;
        std::vector<float> args;
        // The expected argIndex after the release, which is the position of the next argument to
        // read.
        int32_t cursor;
    };
    // Neighbouring cases of a kind differ in one field or argument, which shows what switches a
    // read on. For Damage2Effect the count goes from 1 to 2 with isReBlood and to 3 with isShield.
    const std::vector<Case> cases = {
        {R"({"kind": "Skill.AbnormalStateEffect", "type": "Burn", "time": 0})", {3}, 1},
        {R"({"kind": "Skill.AbnormalStateEffect", "type": "Burn", "time": 5})", {3}, 0},
        {R"({"kind": "Skill.AddBuffEffect", "per": 0, "stateType": "Burn", "overlapStrategy": 2})",
         {3},
         0},
        {R"({"kind": "Skill.AddBuffEffect", "per": 10000, "stateType": "Burn",
             "overlapStrategy": 2})",
         {3},
         1},
        {R"({"kind": "Skill.AddBuffEffect", "per": 10000, "stateType": "Burn",
             "overlapStrategy": 1})",
         {3},
         1},
        {R"({"kind": "Skill.AddBuffEffect", "per": 10000, "stateType": "Burn",
             "overlapStrategy": 3})",
         {3},
         0},
        {R"({"kind": "Skill.AddBuffLayer", "stateType": "Burn"})", {3}, 0},
        {R"({"kind": "Skill.AddCustomBuff", "isResetDurationFormSkillData": true})", {3}, 1},
        {R"({"kind": "Skill.AddCustomBuff"})", {3}, 0},
        {R"({"kind": "Skill.AttackEffect"})", {1}, 1},
        {R"({"kind": "Skill.AttackFrozenEffect"})", {3}, 0},
        {R"({"kind": "Skill.ChangePropertyEffect", "propertyId": "ATTACK", "propertyValue": 1})",
         {3},
         0},
        {R"({"kind": "Skill.Damage2Effect"})", {10, 10, 10}, 1},
        {R"({"kind": "Skill.Damage2Effect", "isShield": true})", {10, 10, 10}, 3},
        {R"({"kind": "Skill.Damage2Effect", "isReBlood": true})", {10, 10, 10}, 2},
        {R"({"kind": "Skill.DamageEffect"})", {10, 0, 10}, 1},
        // A failed freeze still takes its chance; a freeze also takes the heal.
        {R"({"kind": "Skill.DamageEffect", "isFrozen": true})", {10, 0, 10}, 2},
        {R"({"kind": "Skill.DamageEffect", "isFrozen": true})", {10, 100, 10}, 3},
        // No kill, no blast.
        {R"({"kind": "Skill.DamageEffect", "isKillReDmg": true})", {10, 10}, 1},
        {R"({"kind": "Skill.HealEffect"})", {3}, 0},
        {R"({"kind": "Skill.IceBlade", "targetFilter": "Single"})", {1, 10}, 2},
        {R"({"kind": "Skill.Property2DamageEffect", "propertyId": "MP"})", {10}, 1},
        {R"({"kind": "Skill.RandomSkillUpgrade"})", {1}, 1},
        {R"({"kind": "Skill.RefreshSkills"})", {3}, 0},
        {R"({"kind": "Skill.ShieldEffect"})", {10, 5, 3}, 2},
        {R"({"kind": "Skill.ShieldEffect", "isHurtReBlood": true})", {10, 5, 3}, 3},
        // A shield of 0 stops there.
        {R"({"kind": "Skill.ShieldEffect"})", {0, 5, 3}, 1},
        {R"({"kind": "Skill.SilentEffect"})", {3}, 1},
        {R"({"kind": "Skill.TriggerBuffEffect", "stateType": "Burn"})", {1}, 1},
        {R"({"kind": "Skill.TriggerEventEffect", "type": "Crit"})", {3}, 0},
        {R"({"kind": "Skill.VertigoEffect"})", {3}, 1},
    };
    std::vector<Row> rows;
    for (size_t i = 0; i < cases.size(); ++i) {
        // The ids run from 3000 in table order, so the release loop can find the skill of case i
        // again.
        WriteSkill(
            {.id = 3000 + static_cast<int>(i), .args = cases[i].args},
            std::string(R"({"targetFilter": "Single", "effects": [)") + cases[i].effect + "]}",
            rows);
    }
    WriteRows(rows);
    FakeUnit& hero = Hero();
    // A million HP outlasts the hits of the whole table, which the case expecting no kill depends
    // on.
    Unit(CampType::Enemy, "monster", 1.0e6f);
    battle.StartRound();
    for (size_t i = 0; i < cases.size(); ++i) {
        // Each case replaces the skill in slot 0, so the cursor read below belongs to that case
        // alone. Hero and monster are shared by all cases.
        hero.SkillGroup()->Set(3000 + static_cast<int>(i), 0, 1);
        SkillData* skill = Use(hero);
        EXPECT_EQ(skill->argIndex(), cases[i].cursor) << cases[i].effect;
        // What the kind declares for the content check covers what it did.
        SkillReads reads;
        skill->ConfigLogic()->effects[0]->Reads(reads);
        // sure adds up the reads that happen on every release, most adds those that depend on the
        // outcome. Steps of another kind count in neither sum.
        int32_t sure = 0;
        int32_t most = 0;
        for (const SkillReads::Step& step : reads.Steps()) {
            if (step.kind == SkillReads::Kind::Always)
                sure += step.count;
            if (step.kind == SkillReads::Kind::Always || step.kind == SkillReads::Kind::Sometimes) {
                most += step.count;
            }
        }
        // The real count must lie between the two sums. The two isFrozen cases with the same
        // fields end at 2 and 3, so their one declaration needs sure at 2 or less and most at 3 or
        // more.
        EXPECT_LE(sure, cases[i].cursor) << cases[i].effect;
        EXPECT_GE(most, cases[i].cursor) << cases[i].effect;
    }
}

// The damage is halved once for each earlier entry of the same unit in the target list, a count
// the effect gets from the releaser.
TEST_F(SkillEffectTest, DepthDivisionHalvesPerEarlierHitOfTheSameTarget) {
    WriteRows({{.id = 1001, .args = {100}}});
    WriteSkill(1001, R"({"effects": [{"kind": "Skill.DamageEffect", "isDepthDivision": true}]})");
    FakeUnit& hero = Hero();
    FakeUnit& a = Unit(CampType::Enemy, "A", 1.0e6f);
    FakeUnit& b = Unit(CampType::Enemy, "B", 1.0e6f);
    battle.StartRound();
    // The skill is never put into a slot, so this pointer is what keeps it alive through the loop.
    const std::shared_ptr<SkillData> skill = SkillData::CreateSkill(1001, 0, &hero);
    ScriptedReleaser releaser(&battle, &hero);
    releaser.targets = {&a, &b, &a, &a};
    // The releaser's own index is the loop counter, so the count of earlier hits moves with each
    // call. Every OnUse has to start again at the first argument: the skill has just one, and B,
    // hit by the second call, still takes the full 100.
    for (releaser.index = 0; releaser.index < releaser.targets.size(); ++releaser.index) {
        skill->OnUse(&releaser, releaser.targets[releaser.index]);
    }
    // A has 0, 1 and 2 earlier entries, which gives 100, 100 / 2 and 100 / 4. The hit on B in
    // between does not count for A.
    EXPECT_EQ(DamagesTo(a), (std::vector<int32_t>{100, 50, 25}));
    EXPECT_EQ(DamagesTo(b), std::vector<int32_t>{100});
}

TEST_F(SkillEffectTest, StatesLayersAndBuffsFollowTheirFieldsAndArguments) {
    // The buff of skill 1004 has to act as soon as it is added, since this test runs no frame
    // before it looks for the damage.
    WriteAsset("Buffs/12006.json", R"({"triggerTiming": "Immediate"})");
    std::vector<Row> rows;
    WriteSkill({.id = 1001, .args = {3}}, R"({"effects": [
        {"kind": "Skill.AbnormalStateEffect", "type": "Burn", "time": 5, "layer": 2}]})",
               rows);
    WriteSkill({.id = 1002, .args = {3}}, R"({"effects": [
        {"kind": "Skill.AbnormalStateEffect", "type": "Silent", "time": 0, "layer": 1}]})",
               rows);
    WriteSkill({.id = 1003, .args = {4}}, R"({"effects": [{"kind": "Skill.AddBuffEffect",
        "per": 10000, "stateType": "Vertigo", "duration": 2, "overlapStrategy": 2}]})",
               rows);
    WriteSkill({.id = 1004, .args = {30}}, R"({"effects": [{"kind": "Skill.AddBuffEffect",
        "per": 10000, "stateType": "Weak", "overlapStrategy": 1}]})",
               rows);
    WriteSkill({.id = 1005}, R"({"effects": [
        {"kind": "Skill.AddBuffLayer", "stateType": "Toxin", "min": 2}]})",
               rows);
    WriteSkill({.id = 1006}, R"({"effects": [
        {"kind": "Skill.AddBuffLayer", "stateType": "Frozen", "rate": 2}]})",
               rows);
    WriteSkill({.id = 1007, .args = {4}}, R"({"effects": [{"kind": "Skill.AddCustomBuff",
        "isResetDurationFormSkillData": true, "config": {"triggerTiming": "Immediate",
        "effects": [{"kind": "Buff.PropertyEffect", "propertyId": "ATTACK", "value": 10}]}}]})",
               rows);
    WriteRows(rows);
    FakeUnit& hero = Hero();
    FakeUnit& monster = Unit(CampType::Enemy, "monster", 1.0e6f);
    battle.StartRound();
    // Three layers must be there before skill 1006 is used, because its rate multiplies the layers
    // it finds.
    battle.AddAbnormalState(AbnormalStateType::Frozen, &monster, 0.0f, 3);
    // All seven skills run at level 2, which shows where the level counts: it adds to the layers
    // of skill 1003. The rows give no upgrade rate, so the arguments themselves stay as written.
    for (int id = 1001; id <= 1007; ++id) {
        hero.SkillGroup()->Set(id, 0, 2);
        Use(hero);
    }
    // The states sit under fixed buff ids: Burn 12001, Toxin 12002, Frozen 12003, Silent 12004,
    // Vertigo 12005 and Weak 12006.
    const BuffGroup& group = *monster.BuffGroup();
    // time 5: no time limit and nothing read; time 0: the duration is the argument.
    EXPECT_EQ(group.Get(12001)->Duration(), 0.0f);
    EXPECT_EQ(group.Get(12001)->Layer(), 2);
    EXPECT_EQ(group.Get(12004)->Duration(), 3.0f);
    // Strategy 2: the argument plus the level; strategy 1: a buff damage of 30 % attack, no layer.
    EXPECT_EQ(group.Get(12005)->Layer(), 4 + 2);
    EXPECT_EQ(group.Get(12005)->Duration(), 2.0f);
    EXPECT_EQ(group.Get(12006)->Layer(), 0);
    // One damage in total, so none of the other six skills may deal any.
    ASSERT_EQ(view.damages.size(), 1u);
    EXPECT_EQ(view.damages[0].Source, DamageSource::Buff);
    EXPECT_EQ(view.damages[0].Damage, 30);
    // min on a unit without the state; rate 2 on 3 layers adds 6.
    EXPECT_EQ(group.Get(12002)->Layer(), 2);
    EXPECT_EQ(group.Get(12003)->Layer(), 9);
    // The custom buff: the skill's id and name, the argument as duration, its effect entered.
    const BuffData* custom = group.Get(1007);
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->Name(), "skill1007");
    EXPECT_EQ(custom->Source(), BuffSource::Skill);
    EXPECT_EQ(custom->Duration(), 4.0f);
    // The monster was given no attack of its own, so the whole 10 comes from the buff.
    EXPECT_EQ(monster.GetProperty(PropertyId::ATTACK), 10.0f);
}

TEST_F(SkillEffectTest, AFailedChanceReadsNothingAndGivesNothing) {
    std::vector<Row> rows;
    // The two arguments differ so that the outcomes can be told apart: if the failed buff had
    // moved the cursor, the damage would be 50 instead of 40.
    WriteSkill({.id = 1001, .args = {40, 50}}, R"({"effects": [
        {"kind": "Skill.AddBuffEffect", "per": 0, "stateType": "Vertigo", "overlapStrategy": 2},
        {"kind": "Skill.DamageEffect"}]})",
               rows);
    WriteRows(rows);
    FakeUnit& hero = Hero();
    FakeUnit& monster = Unit(CampType::Enemy, "monster", 1.0e6f);
    battle.StartRound();
    hero.SkillGroup()->Set(1001, 0, 1);
    Use(hero);
    EXPECT_FALSE(monster.BuffGroup()->IsHasBuff(12005));
    EXPECT_EQ(DamagesTo(monster), std::vector<int32_t>{40}) << "the damage took the first argument";
}

TEST_F(SkillEffectTest, AShieldAbsorbsBreaksMarksItsBuffAndBlastsAtEveryReductionAtZero) {
    // The arguments in reading order: a shield of 10 % of the 500 HP, so 50, a duration of 5, and
    // 40 % attack for the blast. The third is not read on use but when the shield breaks.
    WriteRows({{.id = 1001, .args = {10, 5, 40}}});
    WriteSkill(1001, R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.ShieldEffect", "isDestroyDamage": true}]})");
    FakeUnit& hero = Hero(500.0f);
    FakeUnit& monster = Unit(CampType::Enemy, "monster", 1.0e6f);
    battle.StartRound();
    hero.SkillGroup()->Set(1001, 0, 1);
    SkillData* skill = Use(hero);

    BuffData* buff = hero.BuffGroup()->Get(1001);
    ASSERT_NE(buff, nullptr);
    // The skill has no buff asset; the effect sets up the buff itself. The buff has to act before
    // harm is applied, or there would be nothing left to absorb.
    EXPECT_EQ(buff->ConfigLogic()->triggerTiming, EventType::BeHarmBefore);
    EXPECT_EQ(buff->ConfigLogic()->removeTiming, EventType::RoundEnd);
    EXPECT_EQ(buff->Duration(), 5.0f);
    ASSERT_EQ(buff->ConfigLogic()->effects.size(), 1u);
    // The buff holds its effects under another interface, so the cast is needed before the two
    // pointers can be compared. As the object is the same, the remaining shield is kept in the
    // skill's effect and not in the buff.
    EXPECT_EQ(dynamic_cast<ISkillEffect*>(buff->ConfigLogic()->effects[0].get()),
              skill->ConfigLogic()->effects[0].get())
        << "the skill's own effect, not a copy";
    EXPECT_TRUE(hero.IsShield());
    EXPECT_EQ(view.effects, std::vector<std::string>{std::string(kBlue) + ":on"});
    // The number at the end of the icon is the shield that is left, and it goes down with each
    // absorption.
    EXPECT_EQ(view.buffIcons, std::vector<std::string>{"skill1001 UI/Skill/1001 50"});

    battle.Damage(&monster, &hero, 30, DamageSource::Attack);
    EXPECT_EQ(view.damages.back().Damage, 0);
    EXPECT_EQ(view.damages.back().Shield, 30);
    EXPECT_EQ(view.buffIcons.back(), "skill1001 UI/Skill/1001 20");
    // With 20 of 50 left the buff is not yet marked for removal.
    EXPECT_FALSE(buff->ConfigLogic()->isDisposable);

    // The shield has 20 left, so 5 of the 25 reach the hero. The break marks the buff but does not
    // take it off; that waits for the next frame.
    battle.Damage(&monster, &hero, 25, DamageSource::Attack);
    EXPECT_EQ(DamagesTo(hero), (std::vector<int32_t>{0, 5}));
    EXPECT_TRUE(buff->ConfigLogic()->isDisposable);
    // Up until its buff goes, every damage meets the empty shield and blasts again, each blast
    // reading the next argument (past the last: 0, raised to 1).
    battle.Damage(&monster, &hero, 10, DamageSource::Attack);
    EXPECT_EQ(DamagesTo(hero), (std::vector<int32_t>{0, 5, 10}));
    // 40 is the third argument, read at the break. The later damage of 10 finds no argument left
    // and gives the blast of 1.
    EXPECT_EQ(DamagesTo(monster), (std::vector<int32_t>{40, 1}));

    // The frame drops the marked buff, and its going ends the shield state, switches the effect
    // off and hides the icon.
    Frame(0.1f);
    EXPECT_FALSE(hero.BuffGroup()->IsHasBuff(1001));
    EXPECT_FALSE(hero.IsShield());
    EXPECT_EQ(view.effects.back(), std::string(kBlue) + ":off");
    EXPECT_EQ(view.hiddenBuffs, std::vector<std::string>{"skill1001"});
}

TEST_F(SkillEffectTest, TwoUsesOfAShieldSkillShareOneAmount) {
    WriteRows({{.id = 1001, .args = {10, 5}}});
    WriteSkill(1001, R"({"targetFilter": "Self", "effects": [{"kind": "Skill.ShieldEffect"}]})");
    FakeUnit& hero = Hero(500.0f);
    FakeUnit& monster = Unit(CampType::Enemy, "monster", 1.0e6f);
    battle.StartRound();
    hero.SkillGroup()->Set(1001, 0, 1);
    Use(hero);
    // Leaves 20 of the 50, so the second use shows what it does: a replaced amount reads 50, an
    // added one would read 70.
    battle.Damage(&monster, &hero, 30, DamageSource::Attack);
    Use(hero);

    // The second use adds a buff beside the first and does not renew it. Both point to the same
    // effect object, so they draw on the same amount.
    const std::vector<BuffData*> shields = BuffsWithId(hero, 1001);
    ASSERT_EQ(shields.size(), 2u);
    EXPECT_EQ(shields[0]->ConfigLogic()->effects[0], shields[1]->ConfigLogic()->effects[0]);
    EXPECT_EQ(view.buffIcons.back(), "skill1001 UI/Skill/1001 50") << "replaced, not added";
    // Both buffs register the one shield: 50 absorbed in all.
    battle.Damage(&monster, &hero, 80, DamageSource::Attack);
    // Two separate shields of 50 would have absorbed the whole 80 and left no damage.
    EXPECT_EQ(view.damages.back().Shield, 50);
    EXPECT_EQ(view.damages.back().Damage, 30);
}

TEST_F(SkillEffectTest, AShieldOfDamage2EffectShowsNormalAndReadsNothing) {
    WriteRows({{.id = 1001, .args = {100, 50, 5}}});
    WriteSkill(1001, R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.Damage2Effect", "isShield": true}]})");
    FakeUnit& hero = Hero();
    FakeUnit& a = Unit(CampType::Enemy, "A", 1.0e6f);
    FakeUnit& b = Unit(CampType::Enemy, "B", 1.0e6f);
    battle.StartRound();
    hero.SkillGroup()->Set(1001, 0, 1);
    SkillData* skill = Use(hero);
    // The filter picks the hero, yet the damage goes to both enemies: the effect chooses its own
    // targets and leaves them as the releaser's list.
    EXPECT_EQ(DamagesTo(a), std::vector<int32_t>{100});
    EXPECT_EQ(DamagesTo(b), std::vector<int32_t>{100});
    EXPECT_EQ(Names(battle.SkillReleaser().Targets()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(view.effects, std::vector<std::string>{std::string(kNormal) + ":on"});
    // All three arguments are taken on use, and the same check after the break shows that breaking
    // reads no more.
    EXPECT_EQ(skill->argIndex(), 3);

    // 50 % of the 200 dealt.
    battle.Damage(&a, &hero, 150, DamageSource::Attack);
    EXPECT_EQ(view.damages.back().Shield, 100);
    EXPECT_EQ(view.damages.back().Damage, 50);
    EXPECT_EQ(skill->argIndex(), 3);
    Frame(0.1f);
    EXPECT_EQ(view.effects.back(), std::string(kNormal) + ":off");
    // Unlike the shield of ShieldEffect, this one neither shows an icon nor hides one at its end.
    EXPECT_TRUE(view.buffIcons.empty());
    EXPECT_TRUE(view.hiddenBuffs.empty());
}

TEST_F(SkillEffectTest, AShieldOfAReplacedSkillStillBreaksWithTheBlastOfThatSkill) {
    WriteRows({{.id = 1001, .args = {10, 5, 40}}, {.id = 1002, .args = {1}}});
    WriteSkill(1001, R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.ShieldEffect", "isDestroyDamage": true}]})");
    WriteSkill(1002, R"({"targetFilter": "Self", "effects": [{"kind": "Skill.HealEffect"}]})");
    FakeUnit& hero = Hero(500.0f);
    FakeUnit& monster = Unit(CampType::Enemy, "monster", 1.0e6f);
    battle.StartRound();
    hero.SkillGroup()->Set(1001, 0, 1);
    Use(hero);
    // A weak pointer watches the skill without keeping it alive; a shared one would make the
    // expiry check at the end fail.
    std::weak_ptr<SkillData> replaced = hero.SkillGroup()->Share(0);
    // The slot and the releaser let go of the shield's skill.
    hero.SkillGroup()->Set(1002, 0, 1);
    Use(hero);
    ASSERT_FALSE(replaced.expired()) << "its shield buff keeps it";

    // The shield of 50 lets 10 through and breaks. The blast of 40 comes from the third argument
    // of skill 1001, as the skill now in the slot has a single argument of 1.
    battle.Damage(&monster, &hero, 60, DamageSource::Attack);
    EXPECT_EQ(DamagesTo(hero), std::vector<int32_t>{10});
    EXPECT_EQ(DamagesTo(monster), std::vector<int32_t>{40});
    // Removing the buff releases the last owner of the skill. The name in the hide call must still
    // be right although the slot holds another skill by then.
    Frame(0.1f);
    EXPECT_FALSE(hero.BuffGroup()->IsHasBuff(1001));
    EXPECT_TRUE(replaced.expired()) << "gone with its buff";
    EXPECT_EQ(view.hiddenBuffs, std::vector<std::string>{"skill1001"});
}

TEST_F(SkillEffectTest, AShieldHealsOnNormalHitsOrPoisonsTheAttacker) {
    // The buff has no effects here, so the poison gathers layers without dealing damage that would
    // mix with the hits.
    WriteAsset("Buffs/12002.json", R"({"triggerTiming": "Immediate"})");
    std::vector<Row> rows;
    // With isHurtReBlood the second argument is the heal percentage, where a plain shield reads
    // its duration: 4 % of 500 is 20.
    WriteSkill({.id = 1001, .args = {10, 4, 5}}, R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.ShieldEffect", "isHurtReBlood": true}]})",
               rows);
    WriteSkill({.id = 1002, .args = {10, 5}}, R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.ShieldEffect", "isToxin": true, "toxinBuffId": 12002}]})",
               rows);
    WriteRows(rows);
    FakeUnit& hero = Hero(500.0f);
    FakeUnit& monster = Unit(CampType::Enemy, "monster", 1.0e6f);
    battle.StartRound();
    hero.SkillGroup()->Set(1001, 0, 1);
    Use(hero);
    battle.Damage(&monster, &hero, 10, DamageSource::Attack);
    battle.Damage(&monster, &hero, 10, DamageSource::Skill);
    EXPECT_EQ(hero.heals, std::vector<float>{20.0f}) << "4 % of 500, for the normal hit only";

    // The first shield still has 30 left; taking it off keeps it from absorbing, or healing on,
    // the hits meant for the second one.
    hero.BuffGroup()->Remove(1001);
    hero.SkillGroup()->Set(1002, 0, 1);
    Use(hero);
    battle.Damage(&monster, &hero, 10, DamageSource::Attack);
    // Poison does not ask for the kind of hit as the heal does: one attack and one skill hit leave
    // two layers.
    battle.Damage(&monster, &hero, 10, DamageSource::Skill);
    ASSERT_TRUE(monster.BuffGroup()->IsHasBuff(12002));
    EXPECT_EQ(monster.BuffGroup()->Get(12002)->Layer(), 2);
    // The poison buff carries the name of the skill that gave it.
    EXPECT_EQ(monster.BuffGroup()->Get(12002)->Name(), "skill1002");
}

TEST_F(SkillEffectTest, AGuardedReductionLogsItsFailureAndTheDamageGoesOn) {
    WriteRows({{.id = 1001, .args = {10, 5}}});
    WriteSkill(1001, R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.ShieldEffect", "isHurtReBlood": true}]})");
    FakeUnit& hero = Hero(500.0f);
    FakeUnit& monster = Unit(CampType::Enemy, "monster", 1.0e6f);
    battle.StartRound();
    hero.SkillGroup()->Set(1001, 0, 1);
    Use(hero);
    std::vector<std::string> lines;
    // Added after the release, so that lines holds what the damage logs and nothing from the
    // setup.
    const int sink = platform::Log::AddSink(
        [&lines](platform::LogLevel, std::string_view text) { lines.emplace_back(text); });
    // The heal that follows an absorption fails inside the reduction.
    hero.onReBlood = [] { throw std::runtime_error("heal failed"); };
    battle.Damage(&monster, &hero, 10, DamageSource::Attack);
    // The sink refers to the local lines, so it has to go before the test ends.
    platform::Log::RemoveSink(sink);
    // The exception stays inside the reduction: it does not reach the test, and the 10 already
    // absorbed remain in the recorded damage.
    EXPECT_EQ(view.damages.back().Shield, 10);
    EXPECT_EQ(lines, (std::vector<std::string>{"info: False  False  False", "heal failed"}));
}

TEST_F(SkillEffectTest, AttackFrozenAddsToTheNextAttackAndGoes) {
    WriteRows({{.id = 1001, .args = {50}}});
    WriteSkill(1001, R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.AttackFrozenEffect"}]})");
    FakeUnit& hero = Hero();
    Unit(CampType::Enemy, "monster", 1.0e6f);
    battle.StartRound();
    hero.SkillGroup()->Set(1001, 0, 1);
    SkillData* skill = Use(hero);
    BuffData* buff = hero.BuffGroup()->Get(1001);
    ASSERT_NE(buff, nullptr);
    // As with the shield, the buff runs the skill's own effect object, so the effect can read the
    // skill's arguments later.
    EXPECT_EQ(dynamic_cast<ISkillEffect*>(buff->ConfigLogic()->effects[0].get()),
              skill->ConfigLogic()->effects[0].get());
    // Using the skill reads nothing yet. The argument of 50 is taken when the attack triggers the
    // buff.
    EXPECT_EQ(skill->argIndex(), 0);

    battle.Attack(&hero, 100, 1);
    EXPECT_TRUE(battle.AttackInfo().isFrozen);
    // 50 % of the hero's 100 attack is 50, and it is kept apart from the attack's own damage as an
    // addition.
    EXPECT_EQ(battle.DamageInfo().additional, 50) << "the hero's damage for the first argument";
    // The buff is gone as soon as the attack is made, without a frame in between, so a second
    // attack gets no addition.
    EXPECT_FALSE(hero.BuffGroup()->IsHasBuff(1001));
}

TEST_F(SkillEffectTest, TriggerBuffEffectBurstsTheStateWithItsEarlierLayers) {
    // The state needs an effect that deals damage; without it the burst would have nothing to
    // show.
    WriteAsset("Buffs/12002.json", R"({"triggerTiming": "Immediate", "effects": [
        {"kind": "Buff.ToxinEffect"}]})");
    WriteRows({{.id = 1001, .args = {2}}});
    WriteSkill(1001, R"({"effects": [{"kind": "Skill.TriggerBuffEffect", "stateType": "Toxin"}]})");
    FakeUnit& hero = Hero();
    FakeUnit& monster = Unit(CampType::Enemy, "monster", 1000.0f);
    battle.StartRound();
    // These 4 layers are there before the skill, whose argument adds 2 more before the state
    // bursts.
    battle.AddAbnormalState(AbnormalStateType::Toxin, &monster, 0.0f, 4);
    hero.SkillGroup()->Set(1001, 0, 1);
    Use(hero);
    // Six layers deal 60 to a monster of 1000 HP, which is 10 for each layer.
    EXPECT_EQ(DamagesTo(monster), std::vector<int32_t>{60}) << "one tick of 4 + 2 layers";
    // The burst uses the state up at once, with no frame needed to clear it.
    EXPECT_FALSE(monster.BuffGroup()->IsHasBuff(12002));
}

TEST_F(SkillEffectTest, RefreshSkillsLeavesTheUsingSkillOnCooldown) {
    std::vector<Row> rows;
    // This skill sets isRefreshSelf and the one with id 1003 does not; both must end up on
    // cooldown after their own use.
    WriteSkill({.id = 1001, .cd = 10}, R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.RefreshSkills", "isRefreshSelf": true}]})",
               rows);
    WriteSkill({.id = 1002, .cd = 10, .args = {10}},
               R"({"effects": [{"kind": "Skill.DamageEffect"}]})", rows);
    WriteSkill({.id = 1003, .cd = 10}, R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.RefreshSkills"}]})",
               rows);
    WriteRows(rows);
    FakeUnit& hero = Hero();
    Unit(CampType::Enemy, "monster", 1.0e6f);
    battle.StartRound();
    for (int slot = 0; slot < 3; ++slot)
        hero.SkillGroup()->Set(1001 + slot, slot, 1);
    const SkillGroup& skills = *hero.SkillGroup();
    // Each round puts slot 1 on cooldown first, then refreshes from slot 0 or slot 2. Use skips
    // the checks, so the order does not depend on a skill being ready.
    for (int refresh : {0, 2}) {
        Use(hero, 1);
        Use(hero, refresh);
        EXPECT_FALSE(skills.GetByIndex(1)->IsInCd()) << refresh;
        EXPECT_TRUE(skills.GetByIndex(refresh)->IsInCd()) << refresh;
    }
    // Slot 0 was left on cooldown by the first round, and the release from slot 2 in the second
    // one cleared it.
    EXPECT_FALSE(skills.GetByIndex(0)->IsInCd()) << "refreshed by the other one";
}

TEST_F(SkillEffectTest, HealEffectHealsAFifthOfMaxHpAtAnyLevel) {
    // Neither the argument of 50 nor its upgrade rate may show in the result; a heal that read
    // them would differ between levels 1 and 3.
    WriteRows({{.id = 1001, .args = {50}, .upgradeArgRate = {10}}});
    WriteSkill(1001, R"({"targetFilter": "Self", "effects": [{"kind": "Skill.HealEffect"}]})");
    FakeUnit& hero = Hero();
    // From 100 HP, two heals of 200 reach 500 of 1000, so both have room.
    hero.SetProperty(PropertyId::HP, 100.0f);
    battle.StartRound();
    for (int level : {1, 3}) {
        hero.SkillGroup()->Set(1001, 0, level);
        Use(hero);
    }
    EXPECT_EQ(hero.heals, (std::vector<float>{200.0f, 200.0f}));
}

TEST_F(SkillEffectTest, RandomSkillUpgradeRaisesOneSlotUntilTheRoundEnds) {
    std::vector<Row> rows;
    WriteSkill({.id = 1001, .args = {2}}, R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.RandomSkillUpgrade"}]})",
               rows);
    WriteSkill({.id = 1002, .args = {10}}, R"({"effects": [{"kind": "Skill.DamageEffect"}]})",
               rows);
    WriteRows(rows);
    FakeUnit& hero = Hero();
    battle.StartRound();
    hero.SkillGroup()->Set(1001, 0, 1);
    // Slot 1 stays empty, so the random pick has to choose among filled slots. The upgrading skill
    // itself is one of them.
    hero.SkillGroup()->Set(1002, 2, 1);
    Use(hero);
    ASSERT_EQ(view.skillLevels.size(), 1u);
    const int slot = view.skillLevels[0].first;
    EXPECT_TRUE(slot == 0 || slot == 2) << slot;
    // Level 1 plus the argument of 2.
    EXPECT_EQ(view.skillLevels[0].second, 3);
    EXPECT_EQ(hero.SkillGroup()->GetByIndex(slot)->Level(), 3);
    // 2 - slot names the other filled slot, 2 for 0 and 0 for 2, which must keep its level.
    EXPECT_EQ(hero.SkillGroup()->GetByIndex(2 - slot)->Level(), 1);

    // The raise is tied to a buff under the skill's id. The end of the round takes the buff off,
    // restores the level and tells the view about it.
    battle.EndRound();
    EXPECT_EQ(hero.SkillGroup()->GetByIndex(slot)->Level(), 1);
    EXPECT_EQ(view.skillLevels.back(), std::make_pair(slot, 1));
    EXPECT_FALSE(hero.BuffGroup()->IsHasBuff(1001));
}

TEST_F(SkillEffectTest, TheOtherKindsActWithTheirArguments) {
    std::vector<Row> rows;
    WriteSkill({.id = 1001, .args = {2, 30}}, R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.IceBlade", "targetFilter": "Single"}]})",
               rows);
    WriteSkill({.id = 1002, .args = {10}}, R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.Property2DamageEffect", "propertyId": "MP"}]})",
               rows);
    WriteSkill({.id = 1003, .args = {3}}, R"({"effects": [{"kind": "Skill.SilentEffect"}]})", rows);
    WriteSkill({.id = 1004, .args = {2}}, R"({"effects": [{"kind": "Skill.VertigoEffect"}]})",
               rows);
    WriteSkill({.id = 1005}, R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.ChangePropertyEffect", "propertyId": "ATTACK", "propertyValue": 5,
         "doublePer": 100, "doubleRate": 3},
        {"kind": "Skill.ChangePropertyEffect", "propertyId": "ATTACK", "propertyValue": 5}]})",
               rows);
    WriteSkill({.id = 1006}, R"({"effects": [
        {"kind": "Skill.TriggerEventEffect", "type": "Crit"}]})",
               rows);
    WriteSkill({.id = 1007, .args = {2}}, R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.AttackEffect"}]})",
               rows);
    WriteSkill({.id = 1008, .args = {100, 25}}, R"({"targetFilter": "Self", "effects": [
        {"kind": "Skill.Damage2Effect", "isReBlood": true}]})",
               rows);
    WriteRows(rows);
    FakeUnit& hero = Hero();
    hero.SetProperty(PropertyId::MP, 200.0f);
    FakeUnit& first = Unit(CampType::Enemy, "first", 1.0e6f);
    FakeUnit& second = Unit(CampType::Enemy, "second", 1.0e6f);
    std::vector<std::string> events;
    // Listens on the monster, as the event of skill 1006 is raised on the skill's target and not
    // on the hero.
    Listen(first, events, {EventType::Crit});
    battle.StartRound();
    // Clears the recorded damages first, so each check sees the hits of its own skill. Everything
    // else carries over from one use to the next: properties, buffs, heals and events.
    const auto use = [&](int id, int level = 1) {
        view.damages.clear();
        hero.SkillGroup()->Set(id, 0, level);
        Use(hero);
    };

    use(1001);  // two hits of 30 % on the filter's first enemy
    EXPECT_EQ(DamagesTo(first), (std::vector<int32_t>{30, 30}));
    EXPECT_EQ(Names(battle.SkillReleaser().Targets()),
              (std::vector<std::string>{"first", "first"}));
    use(1002, 3);  // 10 % of 200 MP is 20: (3 + 1) x 20 to each enemy, 20 MP spent
    EXPECT_EQ(DamagesTo(first), std::vector<int32_t>{80});
    EXPECT_EQ(DamagesTo(second), std::vector<int32_t>{80});
    EXPECT_EQ(hero.GetProperty(PropertyId::MP), 180.0f);
    use(1003);
    EXPECT_EQ(first.BuffGroup()->Get(12004)->Duration(), 3.0f);
    use(1004);
    EXPECT_EQ(first.BuffGroup()->Get(12005)->Duration(), 2.0f);
    use(1005);  // 5 x 3 on the sure chance, then 5
    // 100 + 15 + 5. The raise lasts, and the damage expected from skill 1008 below is built on
    // 120, so moving this use changes that number.
    EXPECT_EQ(hero.GetProperty(PropertyId::ATTACK), 120.0f);
    use(1006);
    EXPECT_EQ(events, std::vector<std::string>{"first:Crit"});
    use(1007);  // two normal attacks of the hero on its attack target
    // The attacks are counted by the effects they put on the target, as in the content tests, and
    // not by recorded damage.
    EXPECT_EQ(first.effects.size(), 2u);
    EXPECT_EQ(Names(battle.SkillReleaser().Targets()),
              (std::vector<std::string>{"first", "first"}));
    use(1008);  // the hero's 100 % (120) to both enemies; heals 25 % of the 240 dealt
    EXPECT_EQ(DamagesTo(first), std::vector<int32_t>{120});
    // Healed once from the sum over both enemies: 25 % of 2 x 120 is 60.
    EXPECT_EQ(hero.heals.back(), 60.0f);
}

}  // namespace
