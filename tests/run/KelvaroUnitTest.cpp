// The battle unit on the real engine and figure stats: its property map, damage rates, own effect
// kinds, passives (uses, lifetimes, their save across a restart), conditions and effect origins,
// and the rules of worn items as the engine's damage sees them.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BattleRunFixture.h"
#include "battle/DamageInfo.h"
#include "battle/RecordingView.h"
#include "config/Skill.h"
#include "config/SkillEffect.h"
#include "core/BattleEventTriggerArgs.h"
#include "core/MEventSystem.h"
#include "data/PropertyId.h"
#include "platform/base/Log.h"
#include "platform/scene/FrameDriver.h"

namespace {

using Battle::PropertyId;
using platform::Log;
using platform::LogLevel;

// The amount lives outside the unit and the battle, so tests read it first and compare
// differences.
std::int32_t Gold() {
    return Server::DataMgr::Get<std::int32_t>(Server::PropertyId::Gold);
}

// Builds an effect from the two parts the tests vary, its type and its value text. Callers keep
// the result in a local variable because AddEffect takes its address.
QuarnConfig::SkillEffect Effect(const std::string& type, const std::string& value) {
    return QuarnConfig::SkillEffect(type, QuarnConfig::TypeWithCount(1, "all", 1), value, 0.0f,
                                    false, false, "", "", 0);
}

// Tests reach units through the fixture and come in two kinds: those that open a battle and bind
// figures only when they need stats, and those that use Fight for a running round. Until a figure
// is bound its unit has no stats, and several tests rely on that state. Results are read from the
// figure's stats, the hero's record, the stored values or the recording view.
class KelvaroUnitTest : public BattleRunTest {
protected:
    // A fight with the hero and the given wave, every figure bound, the round started.
    void Fight(const std::vector<std::optional<EnemyInfo>>& wave) {
        // The wave is placed before the enemies are bound, since binding needs figures to bind.
        // Stats and view are in place before the round starts, so its first events already find
        // them.
        OpenBattle();
        Wave(wave);
        BindHero();
        BindEnemies();
        system->Battlefield()->SetView(&view);
        system->Battlefield()->StartRound();
    }
    const QuarnConfig::Skill* Row(const std::string& id) { return _cfg->GetCfgSkill(id); }
    // Gives null both when there is no list and when the id is not in it, so null means the
    // passive is gone. The pointer leads into the unit's own list, so tests ask again after each
    // step that may change that list.
    const PassiveSkillStats* Passive(const std::string& id) {
        const auto* list = Hero().PassiveSkills();
        if (list == nullptr)
            return nullptr;
        for (const PassiveSkillStats& entry : *list) {
            if (entry.skillId == id)
                return &entry;
        }
        return nullptr;
    }

    RecordingView view;
};

TEST_F(KelvaroUnitTest, PropertiesReadAndWriteTheirMappedStats) {
    OpenBattle();
    BindHero();
    KelvaroUnit& unit = Hero();
    // Read and write names differ for the two maxima alone: reading gives the value with its
    // bonus, writing goes to the base beneath it.
    struct Case {
        PropertyId id;
        const char* read;
        const char* write;
    };
    const Case cases[] = {
        {PropertyId::ATTACK, "Attack", "Attack"},
        {PropertyId::ATTACK_SPEED, "AttackSpeedReal", "AttackSpeedReal"},
        {PropertyId::DEFEND, "DefenceReal", "DefenceReal"},
        {PropertyId::CRIT_PER, "Crit", "Crit"},
        {PropertyId::CRIT_DMG_PER, "CritHit", "CritHit"},
        {PropertyId::SHIELD, "Shield", "Shield"},
        {PropertyId::ATTACK_DMG_PER, "NormalAttack", "NormalAttack"},
        {PropertyId::SKILL_DMG_PER, "SkillDamage", "SkillDamage"},
        {PropertyId::HP, "Hp", "Hp"},
        {PropertyId::HP_MAX, "HpMaxReal", "HpMax"},
        {PropertyId::HP_RE_SECOND, "HpRecover", "HpRecover"},
        {PropertyId::MP, "Mp", "Mp"},
        {PropertyId::MP_MAX, "MpMaxReal", "MpMax"},
        {PropertyId::MP_RE_SECOND, "MpRecover", "MpRecover"},
        {PropertyId::SKILL_CD_PER, "SkillCd", "SkillCd"},
        {PropertyId::SUCK_BLOOD, "HpDrain", "HpDrain"},
        {PropertyId::ReduceRate, "ReduceRate", "ReduceRate"},
        {PropertyId::LUCKY, "Lucky", "Lucky"},
        {PropertyId::HP_MAX_PER, "HpMaxP", "HpMaxP"},
        {PropertyId::HP_RE_SECOND_PER, "HpRecoverP", "HpRecoverP"},
        {PropertyId::MP_MAX_PER, "MpMaxP", "MpMaxP"},
        {PropertyId::MP_RE_SECOND_PER, "MpRecoverP", "MpRecoverP"},
        {PropertyId::SKILL_COST_REDUCE_Per, "SkillCostReducePer", "SkillCostReducePer"},
        {PropertyId::ATTACK_PER, "AttackP", "AttackP"},
        {PropertyId::SENIORITY, "seniority", "seniority"},
        {PropertyId::ECHO_ATTACK_RATE, "EchoAttackRate", "EchoAttackRate"},
    };
    float value = 3.0f;
    for (const Case& c : cases) {
        // Each case uses a new number: 4 is read and 4.5 written for the first, 5 and 5.5 for the
        // second. A property mapped to another one's stat would therefore show a wrong value
        // instead of matching by chance.
        value += 1.0f;
        unit.SetStatsValue(c.read, value);
        EXPECT_FLOAT_EQ(unit.GetProperty(c.id), value) << c.read;
        unit.SetProperty(c.id, value + 0.5f);
        EXPECT_FLOAT_EQ(heroStats->Read(c.write), value + 0.5f) << c.write;
        EXPECT_EQ(KelvaroUnit::GetPropertyName(c.id, false), c.read);
        EXPECT_EQ(KelvaroUnit::GetPropertyName(c.id, true), c.write);
    }

    // The whole saved state is compared, so a write that landed in some unrelated stat would be
    // noticed as well.
    const std::vector<std::uint8_t> before = heroStats->Save();
    for (PropertyId id :
         {PropertyId::DODGE, PropertyId::ATTACK_TIMER, PropertyId::SHIELD_STATE_NUM,
          PropertyId::DE_REBLOOD_PER, PropertyId::SKILL_CD_SCEOND, PropertyId::REBLOOD_VALUE}) {
        unit.SetProperty(id, 9.0f);
        unit.AddProperty(id, 9.0f);
        EXPECT_FLOAT_EQ(unit.GetProperty(id), 0.0f);
    }
    EXPECT_EQ(heroStats->Save(), before) << "ids without a stat write nothing";
    EXPECT_FALSE(unit.IsIgnoreShield());
}

TEST_F(KelvaroUnitTest, AddingStopsAtZeroAndMaximaGrowByTheAmountAlone) {
    // The record is filled before the battle opens and the hero is bound, because the figure's
    // stats start from it.
    hero->Hp = 300.0f;
    hero->HpMaxP = 0.5f;
    hero->MpMaxP = 1.0f;
    OpenBattle();
    BindHero();
    KelvaroUnit& unit = Hero();
    // 300 minus 500 would be -200; the value stops at 0, and at 0 the unit counts as dead.
    unit.AddProperty(PropertyId::HP, -500.0f);
    EXPECT_FLOAT_EQ(unit.GetProperty(PropertyId::HP), 0.0f);
    EXPECT_TRUE(unit.IsDead());

    // The base goes from 1000 to 1100, and the 50 % bonus makes that 1650. Adding to the value as
    // read would instead have written 1500 + 100 = 1600 into the base.
    unit.AddProperty(PropertyId::HP_MAX, 100.0f);
    EXPECT_FLOAT_EQ(heroStats->Read("HpMax"), 1100.0f);
    EXPECT_FLOAT_EQ(unit.GetProperty(PropertyId::HP_MAX), 1650.0f);
    unit.AddProperty(PropertyId::HP_MAX, 100.0f);
    EXPECT_FLOAT_EQ(heroStats->Read("HpMax"), 1200.0f) << "no bonus compounds into the base";
    // The base falls from 100 to 60, and the 100 % bonus doubles it to 120 when read.
    unit.ReduceProperty(PropertyId::MP_MAX, 40.0f);
    EXPECT_FLOAT_EQ(heroStats->Read("MpMax"), 60.0f);
    EXPECT_FLOAT_EQ(unit.GetProperty(PropertyId::MP_MAX), 120.0f);

    // Hp is 0 at this point, so the result is the healing alone: a tenth of 1200 x 1.5 = 1800.
    unit.ReBloodPer(10.0f);
    EXPECT_FLOAT_EQ(unit.GetProperty(PropertyId::HP), 180.0f) << "10 % of HpMaxReal";
}

TEST_F(KelvaroUnitTest, DamageRatesMultiplyInOrderAndRoundHalvesToEven) {
    hero->AttackP = 10.0f;
    hero->NormalAttack = 20.0f;
    hero->SkillDamage = 20.0f;
    hero->EliteDamage = 50.0f;
    hero->BossDamage = 100.0f;
    OpenBattle();
    Wave({Monster("101"), Monster("103", 500, RoleType::Elite)});
    IUnit* monster = Cell(CampType::Enemy, 0).unit;
    IUnit* elite = Cell(CampType::Enemy, 1).unit;
    // The boss is built by hand around its own cell and is not placed on the battlefield. The
    // damage calculation needs just its role type.
    auto bossCell = std::make_shared<CellData>();
    bossCell->RoleInfo = RoleInfo{RoleType::Boss};
    bossCell->Camp = CampType::Enemy;
    KelvaroUnit bossUnit(system->Battlefield(), CampType::Enemy, 3, bossCell);

    auto damage = [](IUnit& source, IUnit* damaged, DamageSource kind, int base, int extra = 0) {
        DamageInfo record;
        // Each call starts from a fresh record, and the extra percentage is set after Reset so
        // that Reset cannot overwrite it.
        record.Reset(kind, base, damaged, &source);
        record.additionalPer = extra;
        return source.CalcDamage(record);
    };
    KelvaroUnit& me = Hero();
    struct Case {
        const char* what;
        IUnit* damaged;
        DamageSource kind;
        int base;
        int expected;
    };
    // The rates multiply: 100 x 1.1 x 1.2 = 132, where adding them would give 130. Against the
    // elite 132 x 1.5 = 198, against the boss 132 x 2 = 264. Without a target there is no role
    // rate, and 132 stays.
    const Case cases[] = {
        {"normal hit: AttackP then NormalAttack", monster, DamageSource::Attack, 100, 132},
        {"skill: AttackP then SkillDamage", monster, DamageSource::Skill, 100, 132},
        {"buff damage: AttackP alone", monster, DamageSource::Buff, 100, 110},
        {"EliteDamage against an elite", elite, DamageSource::Attack, 100, 198},
        {"BossDamage against the boss", &bossUnit, DamageSource::Attack, 100, 264},
        {"no target", nullptr, DamageSource::Attack, 100, 132},
    };
    for (const Case& c : cases)
        EXPECT_EQ(damage(me, c.damaged, c.kind, c.base), c.expected) << c.what;
    // 132 x 1.1 = 145.2, which rounds to 145.
    EXPECT_EQ(damage(me, monster, DamageSource::Attack, 100, 10), 145) << "additionalPer last";

    // Halves go to the even neighbour: 1.5 x 5 = 7.5, 1.5 x 3 = 4.5.
    hero->AttackP = 50.0f;
    // The hero is still unbound here, and the new rates count at once because they are read from
    // the record.
    hero->NormalAttack = 0.0f;
    EXPECT_EQ(damage(me, monster, DamageSource::Attack, 5), 8);
    // This is the telling case: 4.5 becomes 4, while rounding halves upwards would give 5.
    EXPECT_EQ(damage(me, monster, DamageSource::Attack, 3), 4);

    // A monster has no record: only the damage's own bonus, and no role rate against the hero.
    auto& first = *dynamic_cast<KelvaroUnit*>(monster);
    EXPECT_EQ(damage(first, &me, DamageSource::Attack, 100), 100);
    EXPECT_EQ(damage(first, &me, DamageSource::Attack, 100, 25), 125);
    // This overload works from the bound figure's attack, so the same call gives 0 before BindHero
    // and 150 after it.
    EXPECT_EQ(me.CalcDamage(150.0f), 0) << "unbound: no attack";
    BindHero();
    EXPECT_EQ(me.CalcDamage(150.0f), 150);
}

TEST_F(KelvaroUnitTest, TheUnitsOwnEffectKindsDoTheirOneThing) {
    Fight({Monster("101")});
    KelvaroUnit& monster = Unit(CampType::Enemy, 0);
    const std::int32_t gold = Gold();

    const QuarnConfig::SkillEffect addGold = Effect("add,Gold", "50");
    Hero().AddEffect(&addGold, "x_0", &Hero());
    EXPECT_EQ(Gold(), gold + 50) << "50 adds 50 gold, once";
    // The value text is worked out from the owner's stats: an Attack of 100 times 0.25 adds 25,
    // bringing the total gain to 75.
    const QuarnConfig::SkillEffect fromStats = Effect("add,Gold", "owner.Attack*0.25");
    Hero().AddEffect(&fromStats, "x_1", &Hero());
    EXPECT_EQ(Gold(), gold + 75);

    const QuarnConfig::SkillEffect deck = Effect("add,CardDeck", "2");
    Hero().AddEffect(&deck, "x_2", &Hero());
    // Loading with a default of 0 shows that the new capacity was really stored. The effect added
    // 2 to a starting capacity of 15.
    EXPECT_EQ(Server::ServerSaver::GetInst().Load<std::int32_t>("card_world_capacity", 0), 17);

    // Landing on a monster, the extra attack is still the hero's.
    std::vector<IUnit*> attackers;
    // The callback notes who attacked. It writes to a local list by reference, so it has to be
    // unregistered before the test ends, and that takes this same object.
    const auto record = IMEventSystem::CallBack([&attackers](MEventArgs* args) {
        attackers.push_back(static_cast<BattleEventTriggerArgs*>(args)->ownerUnit);
        return false;
    });
    MEventSystem::getInstance().register_("on_normal_attack", record, 0);
    const QuarnConfig::SkillEffect again = Effect("trigger_normalattack", "1");
    // The effect lands on the monster with the hero as its source. The recorded attacker is the
    // hero, and the monster is the one that loses Hp.
    monster.AddEffect(&again, "x_3", &Hero());
    EXPECT_EQ(attackers, std::vector<IUnit*>{&Hero()});
    EXPECT_LT(monster.GetProperty(PropertyId::HP), 500.0f);

    // No card table: the cards are not dealt, the capacity still grows.
    Log::Capture lines;
    const QuarnConfig::SkillEffect card = Effect("new_card", "c1");
    const QuarnConfig::SkillEffect package = Effect("new_packagecard", "p1");
    Hero().AddEffect(&card, "x_4", &Hero());
    Hero().AddEffect(&package, "x_5", &Hero());
    // Applying the deck effect again under the same key counts again, 17 to 19. The two warnings
    // come from the card and the package, one each.
    Hero().AddEffect(&deck, "x_2", &Hero());
    EXPECT_EQ(lines.Count(LogLevel::Warning), 2);
    EXPECT_EQ(Server::ServerSaver::GetInst().Load<std::int32_t>("card_world_capacity", 0), 19);
    EXPECT_EQ(Gold(), gold + 75);
    MEventSystem::getInstance().unregister("on_normal_attack", record, 0);
}

// The hero is not bound here. The plain 50 is still added, while the text naming a stat and the
// null effect add nothing.
TEST_F(KelvaroUnitTest, AUnitWithoutStatsCountsWholeNumbersOnly) {
    OpenBattle();
    const std::int32_t gold = Gold();
    const QuarnConfig::SkillEffect plain = Effect("add,Gold", "50");
    const QuarnConfig::SkillEffect text = Effect("add,Gold", "owner.Attack");
    Hero().AddEffect(&plain, "x_0", &Hero());
    Hero().AddEffect(&text, "x_1", &Hero());
    Hero().AddEffect(nullptr, "NormalAttack", &Hero());
    EXPECT_EQ(Gold(), gold + 50);
}

TEST_F(KelvaroUnitTest, APassiveOfThreeUsesFiresOnThreeHitsAndGoes) {
    Fight({Monster("101")});
    Hero().AddPassiveSkill(Row("t_three_uses"));
    // Holding the passive also shows as a stat of its own on the figure.
    EXPECT_FLOAT_EQ(heroStats->Read("passive_t_three_uses"), 1.0f);
    const std::int32_t gold = Gold();
    // Four hits pay three gold, so the fourth finds the passive used up.
    for (int hit = 0; hit < 4; ++hit)
        system->Attack(CampType::Enemy, 0);
    EXPECT_EQ(Gold(), gold + 3);
    EXPECT_EQ(Passive("t_three_uses"), nullptr);
    // The default passed to Load holds one entry, so a size of 0 can come only from a saved empty
    // list, not from a missing save.
    EXPECT_EQ(Server::ServerSaver::GetInst()
                  .Load<std::vector<PassiveSkillSave>>("player_passive_skill", {{}})
                  .size(),
              0u)
        << "the use that ended it is saved";
}

TEST_F(KelvaroUnitTest, APassivePastItsLifetimeGoesUnused) {
    Fight({Monster("101")});
    Hero().AddPassiveSkill(Row("t_ten_seconds"));
    // Eleven seconds exceed the ten-second lifetime. The next hit then neither pays gold nor
    // leaves the passive in the list.
    platform::FrameDriver::Step(11.0f);
    const std::int32_t gold = Gold();
    system->Attack(CampType::Enemy, 0);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Passive("t_ten_seconds"), nullptr);
}

TEST_F(KelvaroUnitTest, PassivesKeepTheirUsesAndLifetimeLeftAcrossARestart) {
    Fight({Monster("101")});
    // The origin stays set on the unit until it is changed, so it is put in place for the two adds
    // and cleared again afterwards.
    Hero().SetOrigin("item:7");
    Hero().AddPassiveSkill(Row("t_three_uses"));
    Hero().AddPassiveSkill(Row("t_ten_seconds"));
    Hero().SetOrigin("");
    // One hit and four seconds pass before the restart, leaving two uses of the first passive and
    // six seconds of the second.
    system->Attack(CampType::Enemy, 0);
    platform::FrameDriver::Step(4.0f);

    Restart();
    Fight({Monster("101")});
    ASSERT_NE(Passive("t_three_uses"), nullptr);
    ASSERT_NE(Passive("t_ten_seconds"), nullptr);
    EXPECT_EQ(Passive("t_three_uses")->triggerCount, 1);
    EXPECT_EQ(Passive("t_three_uses")->origin, "item:7");
    // The start time is not compared directly, since the clock may differ after a restart. What
    // has to survive is the age, 4 seconds.
    EXPECT_NEAR(PassiveSkillStats::Now() - Passive("t_ten_seconds")->activeTime, 4.0f, 0.01f)
        << "six seconds left on the new clock";

    const std::int32_t gold = Gold();
    // 4 + 5 = 9 seconds of age, so both passives still fire and pay 2. Two seconds later the age
    // is 11: the hit pays just for the third use, and both passives are gone.
    platform::FrameDriver::Step(5.0f);
    system->Attack(CampType::Enemy, 0);
    EXPECT_EQ(Gold(), gold + 2);
    platform::FrameDriver::Step(2.0f);
    system->Attack(CampType::Enemy, 0);
    EXPECT_EQ(Gold(), gold + 3) << "the third use; the lifetime is over";
    EXPECT_EQ(Hero().PassiveSkills()->size(), 0u);
}

TEST_F(KelvaroUnitTest, ConditionsHoldForAnyTargetAndBlankIsMet) {
    OpenBattle();
    Wave({Monster("101", 500), Monster("103", 50)});
    KelvaroUnit& me = Hero();
    IUnit* strong = Cell(CampType::Enemy, 0).unit;
    IUnit* weak = Cell(CampType::Enemy, 1).unit;
    // Each condition is checked twice, first without and then with bound figures, so one table
    // holds both expected answers.
    struct Case {
        const char* condition;
        std::vector<IUnit*> targets;
        bool unbound;
        bool bound;
    };
    // Unbound names read 0, so owner.Attack>50 fails and target.Hp<owner.Attack compares 0 with 0.
    // Once bound, Attack is 100: the strong target fails with 500, the weak one passes with 50,
    // and one passing target is enough.
    const Case cases[] = {
        {"", {}, true, true},
        {"  ", {strong}, true, true},
        {"1", {}, true, true},
        {"0", {}, false, false},
        {"0.5", {strong}, true, true},
        {"owner.Attack>50", {}, false, true},
        {"owner.Attack>500", {}, false, false},
        {"target.Hp<owner.Attack", {strong}, false, false},
        {"target.Hp<owner.Attack", {strong, weak}, false, true},
        // A target that is none has no stats: its names read 0.
        {"target.Hp<owner.Attack", {nullptr}, false, true},
    };
    // This loop has to run before the figures are bound; afterwards the unbound answers could no
    // longer be seen.
    for (const Case& c : cases)
        EXPECT_EQ(me.CheckCondition(c.condition, c.targets), c.unbound)
            << "unbound " << c.condition;
    BindHero();
    BindEnemies();
    for (const Case& c : cases)
        EXPECT_EQ(me.CheckCondition(c.condition, c.targets), c.bound) << c.condition;

    // Through the bus: the passive is weighed against each attacked unit in turn.
    me.AddPassiveSkill(Row("t_strong_hits"));
    const std::int32_t gold = Gold();
    BattleEventTriggerArgs one("on_normal_attack", &me, nullptr, std::vector<IUnit*>{strong});
    MEventSystem::getInstance().fire("on_normal_attack", &one);
    EXPECT_EQ(Gold(), gold);
    BattleEventTriggerArgs both("on_normal_attack", &me, nullptr,
                                std::vector<IUnit*>{strong, weak});
    // Two units are attacked but one gold is paid: the strong one fails the condition and the weak
    // one meets it.
    MEventSystem::getInstance().fire("on_normal_attack", &both);
    EXPECT_EQ(Gold(), gold + 1);
}

TEST_F(KelvaroUnitTest, RemovingUnderAnOriginLeavesOtherOriginsOfTheSameEffect) {
    OpenBattle();
    BindHero();
    KelvaroUnit& me = Hero();
    // AddEffect and RemoveEffect take no origin argument; they use the one currently set on the
    // unit. Each instance adds 5 to AttackP, so the two origins together give 10.
    me.SetOrigin("item:1");
    me.AddEffect(nullptr, "st_attack_s_0", &me);
    me.SetOrigin("bless:b2");
    me.AddEffect(nullptr, "st_attack_s_0", &me);
    EXPECT_FLOAT_EQ(heroStats->Read("AttackP"), 10.0f);

    Log::Capture lines;
    me.SetOrigin("item:1");
    me.RemoveEffect("st_attack_s_0");
    EXPECT_FLOAT_EQ(heroStats->Read("AttackP"), 5.0f);
    EXPECT_TRUE(lines.Contains(LogLevel::Info, "RemoveEffect:st_attack_s_0"));

    // AttackP goes from 5 to 10 with the new instance, then to 0. Removal with an empty origin
    // therefore also takes the one added under bless:b2.
    me.SetOrigin("");
    me.AddEffect(nullptr, "st_attack_s_0", &me);
    me.RemoveEffect("st_attack_s_0");
    EXPECT_FLOAT_EQ(heroStats->Read("AttackP"), 0.0f) << "without an origin every instance goes";
}

TEST_F(KelvaroUnitTest, AWornSkillBonusCountsWhileInstalledAndNeverInTheRecord) {
    // Old damage records are cleared first so that the last one belongs to this hit. If no damage
    // was recorded the result is -1, which cannot be mistaken for a hit of 0.
    auto skillHit = [this] {
        view.damages.clear();
        system->Battlefield()->Damage(&Hero(), Cell(CampType::Enemy, 0).unit, 100,
                                      DamageSource::Skill);
        return view.damages.empty() ? -1 : view.damages.back().Damage;
    };
    // The monster has far more Hp than the test takes away, so it survives each hit.
    Fight({Monster("101", 100000)});
    EXPECT_EQ(skillHit(), 100) << "without the item";
    system->ClearBattlefield();

    // The worn part is set in the record while no battle is open, so the next opening installs its
    // rules. The 10 % bonus then turns 100 into 110.
    hero->Head = 127;
    Fight({Monster("101", 100000)});
    EXPECT_EQ(skillHit(), 110);
    // Two won fights.
    Cell(CampType::Player, 2).CopyStatsToRole();
    // Copying twice shows that the bonus does not creep into the record. If it did, the restarted
    // fight would count it on top of the rule's own 10 and the hit would exceed 110.
    Cell(CampType::Player, 2).CopyStatsToRole();
    EXPECT_FLOAT_EQ(hero->SkillDamage, 0.0f);

    Restart();
    Fight({Monster("101", 100000)});
    EXPECT_FLOAT_EQ(heroStats->Read("SkillDamage"), 10.0f) << "the rule's, not the save's";
    EXPECT_EQ(skillHit(), 110);
    EXPECT_FLOAT_EQ(hero->SkillDamage, 0.0f);
}

TEST_F(KelvaroUnitTest, ShieldsStatesAndClearing) {
    Fight({Monster("101")});
    KelvaroUnit& me = Hero();
    Log::Capture lines;
    me.ResetAttackTimer();
    EXPECT_TRUE(lines.Contains(LogLevel::Info, "ResetAttackTimer name:[camp:Player  uid:1] "));
    me.Frozen();
    EXPECT_TRUE(me.IsAbnormal());
    me.Vertigo(2.0f, "n");
    EXPECT_TRUE(me.BuffGroup()->IsAbnormalState(AbnormalStateType::Vertigo));
    // The pointer is used only while the buff group exists; OnDead below drops that group.
    BuffData* shield = me.Shield(7, "s", 3.0f, nullptr, BuffSource::Skill);
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(me.BuffGroup()->Contains(shield));

    me.OnDead();
    EXPECT_EQ(me.BuffGroup(), nullptr);
    EXPECT_EQ(me.SkillGroup(), nullptr);
    EXPECT_FALSE(me.IsAbnormal());
    // These calls have no result to check. They show that a dead unit, now without buff and skill
    // groups, can still be updated and have its cooldowns reset.
    me.OnUpdate();
    me.ResetSkillCd();
}

}  // namespace
