/*
 * Sends damages between two fake units and checks what the view is told, which events are raised
 * and what becomes of shields, life steal and waiting damages. A hit raises CalcDamage on source
 * and target, then BeHarmBefore on the target, is reported to the view, and ends with BeHarm and
 * CauseDamage if something got through. Tests step in through buff effects that edit
 * battle.DamageInfo() and through view.onDamage. The damages need a running round, which the
 * fixture starts. One raised during another damage waits for its turn.
 */
#include <ostream>
#include <stdexcept>

#include "BattleFixture.h"
#include "battle/IShield.h"

namespace {

using Battle::PropertyId;

// A shield that notes what the engine takes from it. It does not limit the amount to its residue,
// so a reduction that is too large would show up in the test and not be hidden here.
class TestShield : public IShield {
public:
    explicit TestShield(int32_t start) : residue(start) {}
    int32_t Residue() const override { return residue; }
    void Reduce(DamageInfo&, int32_t amount) override {
        residue -= amount;
        reduced.push_back(amount);
    }
    int32_t residue;
    // The amounts in call order; an empty list means the shield was never asked to absorb.
    std::vector<int32_t> reduced;
};

class DamageTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        hero = &Unit(CampType::Player, "hero", 500.0f);
        monster = &Unit(CampType::Enemy, "monster", 500.0f);
        // Outside a round the engine drops damages, so the round is opened once both units are
        // there.
        battle.StartRound();
    }

    // Runs fn at the damaged unit's BeHarmBefore, where buffs change the record.
    void BeforeHarm(FakeUnit& unit, std::function<void(DamageInfo&)> fn, int32_t id = 50) {
        // fn gets the engine's current record by reference, so its changes count for the hit in
        // progress. The id lets a test remove the hook later with BuffGroup()->Remove.
        OnEvent(unit, EventType::BeHarmBefore, [this, fn] { fn(battle.DamageInfo()); }, id);
    }

    FakeUnit* hero = nullptr;
    FakeUnit* monster = nullptr;
};

// reduceRate is a fraction and reduction a percentage, and the two add up: 0.1 and 30 take away
// 0.4 of the base. finalPer and additionalPer are percentages too, while additional and eliminate
// are plain amounts.
struct FormulaCase {
    std::string name;
    int32_t amount;
    float reduceRate;
    int32_t reduction;
    int32_t finalPer;
    int32_t additional;
    int32_t eliminate;
    int32_t additionalPer;
    int32_t expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// FormulaCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

class DamageFormulaTest : public DamageTest, public ::testing::WithParamInterface<FormulaCase> {};

// Halves go to the even neighbour: 5 at -50 % is 2.5 and becomes 2, while 7 gives 3.5 and becomes
// 4.
TEST_P(DamageFormulaTest, ComputesInSinglePrecisionRoundingHalvesToEven) {
    const FormulaCase& c = GetParam();
    monster->SetProperty(PropertyId::ReduceRate, c.reduceRate);
    // The values are written at BeHarmBefore and still count, so the final amount is computed
    // after that event. ReduceRate is the exception: it is a property of the damaged unit and is
    // set beforehand.
    BeforeHarm(*monster, [&c](DamageInfo& record) {
        record.reduction = c.reduction;
        record.finalPer = c.finalPer;
        record.additional = c.additional;
        record.eliminate = c.eliminate;
        record.additionalPer = c.additionalPer;
    });
    battle.Damage(hero, monster, c.amount, DamageSource::Skill);
    ASSERT_EQ(view.damages.size(), 1u);
    EXPECT_EQ(view.damages[0].Damage, c.expected);
}

// SourceScalesBase runs 100 to 120 and then halves it to 60. The minimum of 1 applies to the
// amount that comes in, not to the result: an amount of 0 deals 1, yet 10 with a rate of 2.0 ends
// at 0. The names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageFormulaTest,
    ::testing::Values(
        // (100 - 0.4 * 100) * 1.5
        FormulaCase{"Reductions", 100, 0.1f, 30, 50, 0, 0, 0, 90},
        FormulaCase{"HalfDown", 5, 0.0f, 0, -50, 0, 0, 0, 2},
        FormulaCase{"HalfUp", 7, 0.0f, 0, -50, 0, 0, 0, 4},
        FormulaCase{"ZeroAmountIsOne", 0, 0.0f, 0, 0, 0, 0, 0, 1},
        FormulaCase{"FlatBonusAndRemoval", 100, 0.0f, 0, 0, 25, 5, 0, 120},
        // The source scales the base (fake unit: +20 %), the reductions apply to the scaled base.
        FormulaCase{"SourceScalesBase", 100, 0.5f, 0, 0, 0, 0, 20, 60},
        FormulaCase{"NeverBelowZero", 10, 2.0f, 0, 0, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<FormulaCase>& param) { return param.param.name; });

TEST_F(DamageTest, EventOrderOfAHit) {
    std::vector<std::string> log;
    Listen(*hero, log, AllEngineEvents());
    Listen(*monster, log, AllEngineEvents());
    // The view writes into the same log as the listeners, which fixes the place of the report
    // between BeHarmBefore and BeHarm.
    view.onDamage = [&](const DamageInfo&) { log.push_back("view:OnDamage"); };

    battle.Damage(hero, monster, 10, DamageSource::Attack);
    EXPECT_EQ(log, (std::vector<std::string>{"hero:CalcDamage", "monster:CalcDamage",
                                             "monster:BeHarmBefore", "view:OnDamage",
                                             "monster:BeHarm", "hero:CauseDamage"}));
    // The engine never lowers the damaged unit's HP.
    EXPECT_EQ(monster->GetProperty(PropertyId::HP), 500.0f);
}

// Of 30 damage the first shield takes its full 20 and the second the remaining 10, which leaves it
// 40. The report then shows 0 damage and 30 absorbed.
TEST_F(DamageTest, ShieldsAbsorbInListOrderAndAreEmptiedAfterwards) {
    TestShield first(20);
    TestShield second(50);
    BeforeHarm(*monster, [&](DamageInfo& record) {
        record.Shields.push_back(&first);
        record.Shields.push_back(&second);
    });
    std::vector<std::string> log;
    Listen(*monster, log, {EventType::BeHarm});

    battle.Damage(hero, monster, 30, DamageSource::Skill);

    ASSERT_EQ(view.damages.size(), 1u);
    EXPECT_EQ(view.damages[0].Damage, 0);
    EXPECT_EQ(view.damages[0].Shield, 30);
    EXPECT_EQ(first.reduced, (std::vector<int32_t>{20}));
    EXPECT_EQ(second.reduced, (std::vector<int32_t>{10}));
    EXPECT_EQ(second.residue, 40);
    // The record holds plain pointers to shields that live on this test's stack, and it is used
    // again for later damages, so no entry may stay behind.
    EXPECT_TRUE(battle.DamageInfo().Shields.empty());
    // Nothing got through: no hit events, no life steal.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(hero->heals.empty());
}

// Runs once with isDodge and once with isImmune. The shield is in the list both times but must not
// be touched, because such a hit is settled before anything is absorbed.
TEST_F(DamageTest, DodgedAndImmuneHitsAreReportedAsZeroAndLeaveNoShieldBehind) {
    for (bool dodge : {true, false}) {
        view.damages.clear();
        TestShield shield(100);
        // Half of the damage as life steal would heal 15 if the hit counted, so an empty list of
        // heals means something here.
        hero->SetProperty(PropertyId::SUCK_BLOOD, 0.5f);
        BeforeHarm(*monster, [&, dodge](DamageInfo& record) {
            record.Shields.push_back(&shield);
            (dodge ? record.isDodge : record.isImmune) = true;
        }, dodge ? 60 : 61);
        std::vector<std::string> log;
        Listen(*monster, log, {EventType::BeHarm});
        Listen(*hero, log, {EventType::CauseDamage});

        battle.Damage(hero, monster, 30, DamageSource::Skill);

        ASSERT_EQ(view.damages.size(), 1u);
        EXPECT_EQ(view.damages[0].Damage, 0);
        EXPECT_EQ(view.damages[0].isDodge, dodge);
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(hero->heals.empty());
        EXPECT_TRUE(shield.reduced.empty());
        EXPECT_TRUE(battle.DamageInfo().Shields.empty());
        // The hook refers to the shield of this pass, which is gone when the pass ends. It has to
        // be removed before the next pass damages the same monster.
        monster->BuffGroup()->Remove(dodge ? 60 : 61);
    }
}

TEST_F(DamageTest, LifeStealHealsTheSource) {
    hero->SetProperty(PropertyId::SUCK_BLOOD, 0.1f);
    // The percentage on the record is added to the source's own rate: 0.1 and 5 % make 0.15, and
    // 0.15 of 200 is 30.
    OnEvent(*hero, EventType::CalcDamage, [&] { battle.DamageInfo().recoveryBloodPer = 5; });
    std::vector<std::string> log;
    Listen(*hero, log, {EventType::ReBlood});

    battle.Damage(hero, monster, 200, DamageSource::Skill);

    ASSERT_EQ(hero->heals.size(), 1u);
    EXPECT_FLOAT_EQ(hero->heals[0], 30.0f);
    EXPECT_FLOAT_EQ(view.damages[0].suckBlood, 30.0f);
    // The heal is not inside a dispatch, so its event is raised.
    EXPECT_EQ(log, (std::vector<std::string>{"hero:ReBlood"}));
}

// Poison takes a percentage of the maximum HP: 3 % of 250 is 7.5, rounded up to 8. The monster
// listens to all engine events and hears none, so buffs on those events cannot change the amount.
TEST_F(DamageTest, PoisonIsBuffDamageWithoutSourceEventsOrLifeSteal) {
    monster->SetProperty(PropertyId::HP_MAX, 250.0f);
    std::vector<std::string> log;
    Listen(*monster, log, AllEngineEvents());

    battle.DamageToxin(monster, 3);

    ASSERT_EQ(view.damages.size(), 1u);
    EXPECT_EQ(view.damages[0].Damage, 8);  // ceil(7.5)
    EXPECT_EQ(view.damages[0].Source, DamageSource::Buff);
    EXPECT_EQ(view.damages[0].SourceUnit, nullptr);
    EXPECT_TRUE(log.empty());

    // With a maximum HP of 0 nothing is reported at all, unlike an ordinary damage of 0, which is
    // raised to 1.
    monster->SetProperty(PropertyId::HP_MAX, 0.0f);
    battle.DamageToxin(monster, 3);
    EXPECT_EQ(view.damages.size(), 1u);
}

// Tries a dead target, a dead source and no target while the round is running. Ending the round
// comes last, as it would otherwise hide the reason for the other drops.
TEST_F(DamageTest, DamagesOutsideARoundOrOnTheDeadAreDropped) {
    FakeUnit& fallen = Unit(CampType::Enemy, "fallen", 0.0f);
    FakeUnit& deadSource = Unit(CampType::Player, "deadSource", 0.0f);
    battle.Damage(hero, &fallen, 10, DamageSource::Skill);
    battle.Damage(&deadSource, monster, 10, DamageSource::Skill);
    battle.Damage(hero, nullptr, 10, DamageSource::Skill);
    battle.EndRound();
    battle.Damage(hero, monster, 10, DamageSource::Skill);
    EXPECT_TRUE(view.damages.empty());
}

// The form that takes an AttackDamageType picks the targets itself and returns them. Group hits
// both enemies in list order; Single, with the same two to choose from, hits just the first.
TEST_F(DamageTest, SideFormHitsEveryTargetOfTheEnemySide) {
    FakeUnit& second = Unit(CampType::Enemy, "second");
    const std::vector<IUnit*> targets =
        battle.Damage(hero, AttackDamageType::Group, 10, DamageSource::Skill);
    EXPECT_EQ(Names(targets), (std::vector<std::string>{"monster", "second"}));
    ASSERT_EQ(view.damages.size(), 2u);
    EXPECT_EQ(view.damages[1].DmgUnit, &second);
    EXPECT_EQ(Names(battle.Damage(hero, AttackDamageType::Single, 10, DamageSource::Skill)),
              (std::vector<std::string>{"monster"}));
}

// Compares addresses, not contents. A pointer to the record that is kept past its damage will show
// the values of the next one.
TEST_F(DamageTest, OneRecordIsReusedBetweenDamages) {
    battle.Damage(hero, monster, 10, DamageSource::Skill);
    battle.Damage(monster, hero, 20, DamageSource::Skill);
    ASSERT_EQ(view.records.size(), 2u);
    EXPECT_EQ(view.records[0], view.records[1]);
    EXPECT_EQ(view.records[1], &battle.DamageInfo());
}

// "queued" follows directly after monster:BeHarm, so the inner call returned without computing
// anything. The first damage still raises its CauseDamage, and only then does the return hit of 7
// go through its own full sequence.
TEST_F(DamageTest, ADamageRaisedDuringAnotherWaitsAndThenRunsWithItsOwnEvents) {
    std::vector<std::string> log;
    Listen(*hero, log, {EventType::CalcDamage, EventType::BeHarmBefore, EventType::BeHarm,
                        EventType::CauseDamage});
    Listen(*monster, log, {EventType::CalcDamage, EventType::BeHarmBefore, EventType::BeHarm,
                           EventType::CauseDamage});
    // The monster hits back once when it is harmed.
    BuffConfigData config;
    config.triggerTiming = EventType::BeHarm;
    config.maxTriggerCount = 1;
    config.effects.push_back(std::make_shared<FnEffect>([&](Battlefield*, IUnit*, BuffData*) {
        battle.Damage(monster, hero, 7, DamageSource::Skill);
        log.push_back("queued");
    }));
    AddBuff(*monster, config, 70);
    view.onDamage = [&](const DamageInfo& r) {
        log.push_back("view:" + r.DmgUnit->Name() + " " + std::to_string(r.Damage));
    };

    battle.Damage(hero, monster, 10, DamageSource::Skill);

    EXPECT_EQ(log, (std::vector<std::string>{
                       "hero:CalcDamage", "monster:CalcDamage", "monster:BeHarmBefore",
                       "view:monster 10", "monster:BeHarm", "queued", "hero:CauseDamage",
                       "monster:CalcDamage", "hero:CalcDamage", "hero:BeHarmBefore",
                       "view:hero 7", "hero:BeHarm", "monster:CauseDamage"}));
    ASSERT_EQ(view.records.size(), 2u);
    // The first record is still in use when the second damage is raised, so the waiting one needs
    // a record of its own, and DamageInfo() then refers to that one.
    EXPECT_NE(view.records[0], view.records[1]);
    EXPECT_EQ(&battle.DamageInfo(), view.records[1]);
}

// AttackAfter is already being dispatched when this damage is dealt. It is still computed and
// reported as 15, but the target's BeHarmBefore is not raised, so buffs on that event cannot add
// shields or reductions to it.
TEST_F(DamageTest, ADamageDealtInsideADispatchIsComputedWithoutItsOwnEvents) {
    std::vector<std::string> log;
    Listen(*monster, log, {EventType::BeHarmBefore, EventType::BeHarm});
    OnEvent(*hero, EventType::AttackAfter,
            [&] { battle.Damage(hero, monster, 15, DamageSource::Skill); }, 80);
    battle.Attack(hero, 100, 1);
    ASSERT_EQ(view.damages.size(), 1u);
    EXPECT_EQ(view.damages[0].Damage, 15);
    EXPECT_TRUE(log.empty());
}

TEST_F(DamageTest, ADroppedWaitingDamageDoesNotHoldUpTheOnesBehindIt) {
    FakeUnit& doomed = Unit(CampType::Player, "doomed");
    BuffConfigData config;
    config.triggerTiming = EventType::BeHarm;
    // The waiting damage of 6 harms the monster again. Without this limit the effect would run
    // again and keep queueing damages.
    config.maxTriggerCount = 1;
    config.effects.push_back(std::make_shared<FnEffect>([&](Battlefield*, IUnit*, BuffData*) {
        battle.Damage(&doomed, monster, 5, DamageSource::Skill);  // its source dies before its turn
        // The source is alive when its damage is raised and dead when its turn comes, so the check
        // has to be made at that turn.
        doomed.SetProperty(PropertyId::HP, 0.0f);
        battle.Damage(hero, monster, 6, DamageSource::Skill);
    }));
    AddBuff(*monster, config, 90);

    battle.Damage(hero, monster, 10, DamageSource::Skill);

    // The 5 is left out and the 6 behind it still runs, so a dropped entry must not end the work
    // on the queue.
    ASSERT_EQ(view.damages.size(), 2u);
    EXPECT_EQ(view.damages[0].Damage, 10);
    EXPECT_EQ(view.damages[1].Damage, 6);
}

TEST_F(DamageTest, WaitingDamagesAreDroppedWhenTheRoundEnds) {
    // The first damage queues two more; then, inside its report, the fight ends and the next one
    // starts, as it can when the report kills the last unit of a camp.
    BeforeHarm(*monster, [&](DamageInfo&) {
        battle.Damage(hero, monster, 5, DamageSource::Skill);
        battle.Damage(hero, monster, 6, DamageSource::Skill);
    });
    view.onDamage = [&](const DamageInfo& record) {
        // Only the report of the first damage changes rounds; the later 20 is just recorded.
        if (record.Damage != 10) return;
        battle.EndRound();
        // Removes the hook, so the 20 does not queue another 5 and 6 of its own.
        monster->BuffGroup()->Remove(50);
        // A round is running again by the time the 5 and 6 would have their turn. They are dropped
        // because their own round ended, not because there is none.
        battle.StartRound();
    };
    battle.Damage(hero, monster, 10, DamageSource::Skill);
    battle.Damage(hero, monster, 20, DamageSource::Skill);

    ASSERT_EQ(view.damages.size(), 2u);
    EXPECT_EQ(view.damages[0].Damage, 10);
    EXPECT_EQ(view.damages[1].Damage, 20);
}

// The exception passes through Damage to the caller. If the engine still took the first damage for
// running afterwards, the 20 would be queued and never reported.
TEST_F(DamageTest, AReportThatFailsDoesNotLeaveLaterDamagesWaiting) {
    view.onDamage = [](const DamageInfo&) { throw std::runtime_error("bad view"); };
    EXPECT_THROW(battle.Damage(hero, monster, 10, DamageSource::Skill), std::runtime_error);
    view.onDamage = nullptr;
    battle.Damage(hero, monster, 20, DamageSource::Skill);
    ASSERT_EQ(view.damages.size(), 2u);
    EXPECT_EQ(view.damages[1].Damage, 20);
}

}  // namespace
