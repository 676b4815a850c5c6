// Configuration-table skills: trigger rolls, the target search of each effect, the stats effects
// named after the row, their removal and what the view hears.
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "config/Skill.h"
#include "platform/base/Log.h"

namespace {

using Battle::PropertyId;
using QuarnConfig::SkillEffect;
using QuarnConfig::SkillTrigger;
using QuarnConfig::TypeWithCount;

// Runs skills built straight from configuration rows, without asset files or slots, through
// ForceUseSkill and ForceRemoveSkill. A use raises UseSkill, rolls the row's triggers, searches
// targets for each effect in turn and hands every living target a stats effect named by row id and
// effect position. The fake units record the effects they are given or asked to drop, and the
// tests compare those records with the events and the view's reports.
class StatsSkillTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        hero = &Unit(CampType::Player, "hero");
        low = &Unit(CampType::Enemy, "low", 50.0f);
        high = &Unit(CampType::Enemy, "high", 80.0f);
    }

    // Only the target search varies between the tests: whose units are searched, which of them
    // qualify, and how many are taken.
    static SkillEffect Effect(BattleSearchTargetScope scope, const std::string& state, int count) {
        return SkillEffect("stats", TypeWithCount(static_cast<int32_t>(scope), state, count), "1",
                           0.0f, false, false, "", "", 0);
    }

    // Without triggers a row needs no roll to go off, so tests about targets can leave them out.
    static QuarnConfig::Skill Row(std::string id, std::vector<SkillEffect> effects,
                                  std::vector<SkillTrigger> triggers = {}, int isPassive = 0) {
        return QuarnConfig::Skill(std::move(id), {}, "d", isPassive, 0.0f, 0, 0, 0, false, 0, 0,
                                  std::move(triggers), std::move(effects));
    }

    static std::vector<std::string> EffectIds(const FakeUnit& unit) {
        std::vector<std::string> ids;
        for (const FakeUnit::EffectCall& call : unit.effects) ids.push_back(call.effectId);
        return ids;
    }

    FakeUnit* hero = nullptr;
    FakeUnit* low = nullptr;
    FakeUnit* high = nullptr;
};

TEST_F(StatsSkillTest, EffectsGoOutAsStatsEffectsNamedAfterTheRowAndComeOffByTheSameNames) {
    // less_hp with a count of 1 picks low, 50 HP against 80. The number in a name is the effect's
    // position in the row, so the hero's only effect is fire_2, not fire_0.
    const QuarnConfig::Skill row =
        Row("fire", {Effect(BattleSearchTargetScope::TargetGroup, "less_hp", 1),
                     Effect(BattleSearchTargetScope::SkillCurrentTarget, "all", 0),
                     Effect(BattleSearchTargetScope::SelfGroup, "all", 1)});
    std::vector<std::string> log;
    Listen(*hero, log, {EventType::UseSkill, EventType::UsedSkill});
    platform::Log::Capture lines;

    EXPECT_TRUE(battle.ForceUseSkill(hero, &row, {}));
    // The second effect searches the first one's targets.
    EXPECT_EQ(EffectIds(*low), (std::vector<std::string>{"fire_0", "fire_1"}));
    EXPECT_TRUE(high->effects.empty());
    EXPECT_EQ(EffectIds(*hero), std::vector<std::string>{"fire_2"});
    EXPECT_EQ(low->effects[0].source, hero);
    EXPECT_TRUE(lines.Contains(platform::LogLevel::Warning, "lowAddEffect:fire_0"));
    EXPECT_EQ(log, (std::vector<std::string>{"hero:UseSkill", "hero:UsedSkill"}));
    EXPECT_EQ(view.usedSkills, std::vector<int32_t>{0});
    EXPECT_EQ(battle.SkillReleaser().User(), hero);

    // Removal rebuilds the names from the row and asks the user to drop all three, including
    // fire_0 and fire_1, which had gone to low.
    battle.ForceRemoveSkill(hero, &row);
    EXPECT_EQ(hero->removedEffects, (std::vector<std::string>{"fire_0", "fire_1", "fire_2"}));
}

TEST_F(StatsSkillTest, TriggersAreAllRolledAndOneMustPassUnlessTheRowIsPassive) {
    const std::vector<SkillEffect> effects = {Effect(BattleSearchTargetScope::SelfGroup, "all", 1)};
    std::vector<std::string> log;
    Listen(*hero, log, {EventType::UseSkill});

    // A chance of 0 can never pass, which makes the outcome of the roll certain.
    const QuarnConfig::Skill never = Row("never", effects, {SkillTrigger("on_hit", 0, "")});
    EXPECT_FALSE(battle.ForceUseSkill(hero, &never, {}));
    EXPECT_EQ(log.size(), 1u) << "UseSkill comes before the rolls";
    EXPECT_TRUE(hero->effects.empty());
    EXPECT_TRUE(view.usedSkills.empty());

    // The same hopeless trigger does not stop a passive row, and the view hears 1 for it where an
    // active row gives 0.
    const QuarnConfig::Skill passive = Row("passive", effects, {SkillTrigger("on_hit", 0, "")}, 1);
    EXPECT_TRUE(battle.ForceUseSkill(hero, &passive, {}));
    EXPECT_EQ(view.usedSkills, std::vector<int32_t>{1});

    hero->condition = [](const std::string& text) { return text == "yes"; };
    // The first trigger already passes, yet the second condition is asked as well: the rolls do
    // not stop at a success, and one success is enough.
    const QuarnConfig::Skill conditioned =
        Row("conditioned", effects,
            {SkillTrigger("on_hit", 100, "yes"), SkillTrigger("on_hit", 100, "no")});
    EXPECT_TRUE(battle.ForceUseSkill(hero, &conditioned, {}));
    EXPECT_EQ(hero->conditionsAsked, (std::vector<std::string>{"yes", "no"}));
    // A chance of 100 does not help when the condition fails, and no other trigger is there to
    // pass.
    const QuarnConfig::Skill refused = Row("refused", effects, {SkillTrigger("on_hit", 100, "no")});
    EXPECT_FALSE(battle.ForceUseSkill(hero, &refused, {}));

    const QuarnConfig::Skill empty = Row("empty", {});
    // Cleared so that the log shows only the next two calls: a row without effects and a null row
    // are turned away before UseSkill is raised.
    log.clear();
    EXPECT_FALSE(battle.ForceUseSkill(hero, &empty, {}));
    EXPECT_FALSE(battle.ForceUseSkill(hero, nullptr, {}));
    EXPECT_TRUE(log.empty());
}

TEST_F(StatsSkillTest, TheStateFilterIsANameOrNumberCaseIncludedAndDeadUnitsTakeNothing) {
    struct Case {
        std::string state;
        int count;
        std::vector<std::string> reached;
    };
    // "Random" with a capital reaches nobody, so names must match exactly; an empty state reaches
    // nobody either. A count of 3 over two candidates simply reaches both.
    const Case cases[] = {
        {"random", 1, {"low"}},  // a random pick of one is the camp's first unit
        {"Random", 1, {}},
        {"4", 1, {"high"}},  // more_hp
        {"all", 3, {"low", "high"}},
        {"", 1, {}},
    };
    for (const Case& c : cases) {
        // The fakes keep their records between uses, so a unit reached in an earlier case would
        // otherwise count again.
        low->effects.clear();
        high->effects.clear();
        const QuarnConfig::Skill row =
            Row("s", {Effect(BattleSearchTargetScope::TargetGroup, c.state, c.count)});
        battle.ForceUseSkill(hero, &row, {});
        std::vector<std::string> reached;
        // The list is built in the fixed order low, high, so it tells who was reached but not in
        // what order or how often.
        for (FakeUnit* unit : {low, high}) {
            if (!unit->effects.empty()) reached.push_back(unit->Name());
        }
        EXPECT_EQ(reached, c.reached) << "\"" << c.state << "\"";
    }

    low->SetProperty(PropertyId::HP, 0.0f);
    low->effects.clear();
    // This scope takes the units passed as the last argument of ForceUseSkill. The use still
    // succeeds with low dead, because high can take the effect.
    const QuarnConfig::Skill owner =
        Row("owner", {Effect(BattleSearchTargetScope::SkillTriggerOwner, "all", 0)});
    EXPECT_TRUE(battle.ForceUseSkill(hero, &owner, {low, high}));
    EXPECT_TRUE(low->effects.empty());
    EXPECT_EQ(EffectIds(*high).size(), 1u);
}

}  // namespace
