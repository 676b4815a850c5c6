/*
 * Checks how the battlefield hands out units: whole camps, the target of a blow, and the filtered
 * lists that skills ask for. The fixture builds one hero against five enemies, one with no HP and
 * two with equal HP, so that dead units and ties turn up in the expected lists. The larger tests
 * walk a table of cases, call the battlefield once per row and compare names in order. Rows of a
 * table share one battlefield, so steps that change units stand before the loop or after it.
 */
#include "BattleFixture.h"

namespace {

using Battle::PropertyId;

// Player: hero (100). Enemy, in order of arrival: m1 dead, m2 (50), m3 (80), m4 (50), m5 (120).
class TargetsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        hero = &Unit(CampType::Player, "hero", 100.0f);
        // The first entry spells out std::pair because the element type is deduced from it; the
        // bare braces after it could not supply one.
        for (auto [name, hp] : {std::pair{"m1", 0.0f}, {"m2", 50.0f}, {"m3", 80.0f},
                                {"m4", 50.0f}, {"m5", 120.0f}}) {
            // Arrival order fixes the indices: monsters[0] is the dead m1, monsters[2] is m3 and
            // monsters[4] is m5.
            monsters.push_back(&Unit(CampType::Enemy, name, hp));
        }
    }

    // Both unit lists are passed empty, so this helper suits scopes that search the camps, not
    // those that return the given current targets or trigger owners.
    std::vector<std::string> Search(BattleSearchTargetScope scope, BattleSearchStateFilter filter,
                                    int count) {
        return Names(battle.GetBattleUnit(hero, scope, filter, count, {}, {}));
    }

    FakeUnit* hero = nullptr;
    std::vector<FakeUnit*> monsters;
};

using Strings = std::vector<std::string>;

TEST_F(TargetsTest, CampsKeepArrivalOrderPlayerFirstWithDeadUnits) {
    EXPECT_EQ(Names(battle.GetUnits(CampType::All)),
              (Strings{"hero", "m1", "m2", "m3", "m4", "m5"}));
    EXPECT_EQ(Names(battle.GetEnemies(CampType::Player)), (Strings{"m1", "m2", "m3", "m4", "m5"}));
    // The count includes m1 with its 0 HP. The next call names the asking camp, not the counted
    // one: the enemies of Enemy are the hero alone, hence 1.
    EXPECT_EQ(battle.GetUnitCount(CampType::Enemy), 5);
    EXPECT_EQ(battle.GetEnemiesCount(CampType::Enemy), 1);
    EXPECT_EQ(Names(battle.GetUnits(CampType::Enemy,
                                    [](IUnit* u) { return u->GetProperty(PropertyId::HP) == 50; })),
              (Strings{"m2", "m4"}));

    // Adding twice keeps one entry; a removed unit leaves the others' order alone.
    battle.AddUnit(monsters[2]);
    // m2 leaves from second place and comes back at the end, giving m1, m3, m4, m5, m2. Its old
    // place is not remembered.
    battle.RemoveUnit(monsters[1]);
    battle.AddUnit(monsters[1]);
    EXPECT_EQ(Names(battle.GetUnits(CampType::Enemy)), (Strings{"m1", "m3", "m4", "m5", "m2"}));
    EXPECT_EQ(Battlefield::GetEnemyCamp(CampType::All), CampType::Player);
}

// Three questions about one enemy get different answers while the dead m1 stands first: the plain
// damage target is m1, the Single filter gives an empty list, and the overload taking an
// AttackDamageType gives m1 again.
TEST_F(TargetsTest, DamageTargetIsTheFirstUnitEvenDeadButTheFilteredSingleIsEmpty) {
    EXPECT_EQ(battle.GetDamageTarget(CampType::Enemy), monsters[0]);
    EXPECT_TRUE(
        battle.GetTargets(hero, SelectTargetFilter::Single, SelectTargetType::Enemy).empty());
    // The attack form hands the dead first unit back.
    EXPECT_EQ(Names(battle.GetTargets(hero, SelectTargetType::Enemy, AttackDamageType::Single)),
              (Strings{"m1"}));
}

TEST_F(TargetsTest, AttackTargetsBySideAndDamageType) {
    struct Case {
        IUnit* attacker;
        SelectTargetType type;
        AttackDamageType damage;
        Strings expected;
    };
    // Sides are relative to the attacker: Own asked by m2 means the five enemies. For the hero,
    // Default type with Default damage matches a single blow at the other side, and m2 asking for
    // All with Single also reaches the hero. A null attacker yields an empty list.
    const std::vector<Case> cases = {
        {hero, SelectTargetType::Enemy, AttackDamageType::Group, {"m1", "m2", "m3", "m4", "m5"}},
        {hero, SelectTargetType::Default, AttackDamageType::Default, {"m1"}},
        {hero, SelectTargetType::Own, AttackDamageType::Single, {"hero"}},
        {monsters[1], SelectTargetType::All, AttackDamageType::Single, {"hero"}},
        {monsters[1], SelectTargetType::Own, AttackDamageType::Group,
         {"m1", "m2", "m3", "m4", "m5"}},
        {nullptr, SelectTargetType::Enemy, AttackDamageType::Group, {}},
    };
    // One assertion serves the whole table, so the streamed enum numbers tell which row failed.
    for (const Case& c : cases) {
        EXPECT_EQ(Names(battle.GetTargets(c.attacker, c.type, c.damage)), c.expected)
            << "type " << int(c.type) << " damage " << int(c.damage);
    }

    // Comes last because rows above still expect the hero. With the player camp empty the answer
    // is an empty list, not a list holding a null.
    battle.RemoveUnit(hero);
    EXPECT_TRUE(
        battle.GetTargets(monsters[1], SelectTargetType::Enemy, AttackDamageType::Single).empty());
}

TEST_F(TargetsTest, FilteredTargets) {
    battle.StartRound();
    // The final check expects m2 as the lowest, so this hit must not leave m4 below m2's 50 HP.
    battle.Damage(hero, monsters[3], 10, DamageSource::Skill);  // m4 becomes the damaged unit

    struct Case {
        SelectTargetFilter filter;
        SelectTargetType type;
        Strings expected;
    };
    // Self ignores the requested side. None and Random return the whole side in arrival order, so
    // Random can be compared with a fixed list.
    const std::vector<Case> cases = {
        {SelectTargetFilter::Self, SelectTargetType::Enemy, {"hero"}},
        {SelectTargetFilter::MaxHp, SelectTargetType::Enemy, {"m5"}},
        {SelectTargetFilter::MaxHp, SelectTargetType::Default, {"m5"}},
        {SelectTargetFilter::MaxHp, SelectTargetType::Own, {"hero"}},
        // The lowest HP is the dead m1, still listed: nothing.
        {SelectTargetFilter::MinHp, SelectTargetType::Enemy, {}},
        {SelectTargetFilter::Damage, SelectTargetType::Default, {"m4"}},
        {SelectTargetFilter::None, SelectTargetType::Enemy, {"m1", "m2", "m3", "m4", "m5"}},
        {SelectTargetFilter::Random, SelectTargetType::All,
         {"hero", "m1", "m2", "m3", "m4", "m5"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(battle.GetTargets(hero, c.filter, c.type)), c.expected)
            << "filter " << int(c.filter) << " type " << int(c.type);
    }

    // Of equal lowest HP the first wins.
    monsters[0]->SetProperty(PropertyId::HP, 60.0f);
    // With m1 raised to 60 the lowest value is 50, shared by m2 and m4, and m2 arrived earlier.
    EXPECT_EQ(Names(battle.GetTargets(hero, SelectTargetFilter::MinHp, SelectTargetType::Enemy)),
              (Strings{"m2"}));
}

// The count works as a switch rather than a limit: 0 gives nothing, 1 gives one unit, and 2 or
// more give the whole group.
TEST_F(TargetsTest, ConfigurationSkillSearch) {
    using Scope = BattleSearchTargetScope;
    using Filter = BattleSearchStateFilter;
    struct Case {
        Scope scope;
        Filter filter;
        int count;
        Strings expected;
    };
    // With more_hp and 5 the group is sorted by falling HP: 120, 80, 50, 50, 0. The equal m2 and
    // m4 keep their arrival order. Unlike the MinHp filter, less_hp does return the dead m1.
    const std::vector<Case> cases = {
        // Two or more give every unit, not only count of them.
        {Scope::TargetGroup, Filter::all, 3, {"m1", "m2", "m3", "m4", "m5"}},
        {Scope::None, Filter::all, 2, {"m1", "m2", "m3", "m4", "m5"}},
        // The lowest HP is the dead unit still listed.
        {Scope::TargetGroup, Filter::less_hp, 1, {"m1"}},
        {Scope::TargetGroup, Filter::more_hp, 1, {"m5"}},
        {Scope::TargetGroup, Filter::more_hp, 5, {"m5", "m3", "m2", "m4", "m1"}},
        // random changes nothing: the first unit.
        {Scope::TargetGroup, Filter::random, 1, {"m1"}},
        {Scope::TargetGroup, Filter::all, 0, {}},
        {Scope::TargetGroup, Filter::None, 3, {}},
        {Scope::SelfGroup, Filter::all, 3, {"hero"}},
        {Scope::AllGroup, Filter::less_hp, 1, {"m1"}},
        {Scope::AllGroup, Filter::all, 9, {"hero", "m1", "m2", "m3", "m4", "m5"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Search(c.scope, c.filter, c.count), c.expected)
            << "scope " << int(c.scope) << " filter " << int(c.filter) << " count " << c.count;
    }
}

TEST_F(TargetsTest, ConfigurationSkillSearchPassesGivenUnitsThrough) {
    // m5 is listed twice on purpose: the result must keep the repeat.
    const std::vector<IUnit*> current = {monsters[4], monsters[4]};
    const std::vector<IUnit*> triggers = {monsters[2]};
    // Filter None and count 0 would each empty a group search, yet here the given list comes back
    // whole.
    EXPECT_EQ(Names(battle.GetBattleUnit(hero, BattleSearchTargetScope::SkillCurrentTarget,
                                         BattleSearchStateFilter::None, 0, current, triggers)),
              (Strings{"m5", "m5"}));
    EXPECT_EQ(Names(battle.GetBattleUnit(hero, BattleSearchTargetScope::SkillTriggerOwner,
                                         BattleSearchStateFilter::less_hp, 1, current, triggers)),
              (Strings{"m3"}));
}

}  // namespace
