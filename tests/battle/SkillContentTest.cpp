// The shipped skills: each one, released at levels 1 and 3 by a hero of 100 attack and 1000 HP
// against three monsters, does what its description says with the numbers the description shows
// at that level.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "BattleFixture.h"
#include "battle/SkillData.h"
#include "battle/SkillGroup.h"
#include "config/CfgSkill.h"
#include "config/ConfigManager.h"

namespace {

using Battle::PropertyId;

// Each parameter pair is a skill id and a level. SetUp prepares a battle for the pair, the test
// releases the skill once from slot 0, and the checks then read the damages recorded by the view
// and the heals, effects, buffs and properties of the units.
class SkillContentTest : public BattleTest,
                         public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        hero = &Unit(CampType::Player, "hero", 1000.0f);
        hero->SetProperty(PropertyId::ATTACK, 100.0f);
        // Half of the 1000 HP is missing, so the heals checked below, such as 200, have room to
        // land.
        hero->SetProperty(PropertyId::HP, 500.0f);
        // The monsters differ in HP so that the skills checked against weakest have one possible
        // target, and a million HP or more keeps all three alive through the release.
        front = &Unit(CampType::Enemy, "front", 3.0e6f);
        middle = &Unit(CampType::Enemy, "middle", 2.0e6f);
        weakest = &Unit(CampType::Enemy, "weakest", 1.0e6f);
        battle.StartRound();
    }

    std::vector<int32_t> DamagesTo(const IUnit* unit) const {
        std::vector<int32_t> amounts;
        for (const DamageInfo& damage : view.damages) {
            if (damage.DmgUnit == unit)
                amounts.push_back(damage.Damage);
        }
        return amounts;
    }

    // The state's buff on the unit, or a failure.
    static const BuffData& State(FakeUnit* unit, AbnormalStateType state) {
        // EXPECT_NE does not end the test, so a missing buff must still yield a reference. The
        // empty buff is static because a reference to a local one would dangle.
        static const BuffData none(0, "", BuffConfigData(), nullptr, BuffSource::Default);
        // The number of the state is also the id of its buff, which is why the enum value can be
        // used for the lookup.
        const BuffData* buff = unit->BuffGroup()->Get(static_cast<int32_t>(state));
        EXPECT_NE(buff, nullptr) << unit->Name() << " lacks " << static_cast<int>(state);
        return buff != nullptr ? *buff : none;
    }

    std::vector<FakeUnit*> Monsters() const { return {front, middle, weakest}; }

    FakeUnit* hero = nullptr;
    FakeUnit* front = nullptr;
    FakeUnit* middle = nullptr;
    FakeUnit* weakest = nullptr;
};

TEST_P(SkillContentTest, TheSkillDoesWhatItsDescriptionShows) {
    const auto [id, level] = GetParam();
    const CfgSkill* row = ConfigManager::GetCfg<CfgSkill>(id, true);
    ASSERT_NE(row, nullptr);
    const std::string describe = row->GetDescribe(level);
    std::vector<float> arg;
    for (int i = 0; i < 3; ++i)
        arg.push_back(row->GetUpgradeArg(i, level));
    // A number of the description, as it shows it.
    const auto shows = [&describe](float value) {
        // to_string writes six decimals: 20 becomes "20.000000", loses its zeros to become "20."
        // and then the point to become "20". 2.5 becomes "2.500000" and then "2.5".
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        return describe.find(text) != std::string::npos;
    };

    ASSERT_NE(hero->SkillGroup()->Set(id, 0, level), nullptr);
    battle.UseSkill(hero, hero->SkillGroup()->Share(0));
    // Computed after the release, from the attack the hero then has. Case 10011, which expects a
    // raised attack, does not compare against it.
    const int32_t hit = hero->CalcDamage(arg[0]);
    const std::vector<int32_t> one = {hit};
    SCOPED_TRACE(describe);

    switch (id) {
        case 10000:
        case 10002:
            EXPECT_TRUE(shows(arg[0]));
            EXPECT_EQ(DamagesTo(front), one);
            EXPECT_TRUE(DamagesTo(middle).empty());
            break;
        case 10001:
            EXPECT_TRUE(shows(arg[0]) && shows(arg[1]));
            EXPECT_EQ(DamagesTo(front), one);
            EXPECT_EQ(State(front, AbnormalStateType::Vertigo).Duration(), arg[1]);
            break;
        case 10003:
            EXPECT_TRUE(shows(arg[0]));
            EXPECT_EQ(DamagesTo(weakest), one);
            EXPECT_TRUE(DamagesTo(front).empty());
            break;
        case 10004:
        case 10010:
            EXPECT_TRUE(shows(arg[0]));
            for (FakeUnit* monster : Monsters())
                EXPECT_EQ(DamagesTo(monster), one);
            break;
        case 10005:
            EXPECT_TRUE(shows(arg[0]) && shows(arg[1]));
            EXPECT_EQ(DamagesTo(front), one);
            EXPECT_EQ(State(front, AbnormalStateType::Burn).Duration(), arg[1]);
            break;
        case 10006:
            // The 20 is written out because this heal does not come from an argument: 20 % of 1000
            // HP is 200.
            EXPECT_TRUE(shows(20.0f));
            EXPECT_EQ(hero->heals, std::vector<float>{200.0f});
            break;
        case 10007: {
            EXPECT_TRUE(shows(arg[0]) && shows(arg[1]));
            const BuffData* shield = hero->BuffGroup()->Get(id);
            ASSERT_NE(shield, nullptr);
            EXPECT_EQ(shield->Duration(), arg[1]);
            // Far more damage than the shield can hold, so the absorbed part recorded for it is
            // the whole shield.
            battle.Damage(front, hero, 100000, DamageSource::Attack);
            // The argument is a percentage of the 1000 HP: 10 would give a shield of 100.
            EXPECT_EQ(view.damages.back().Shield,
                      static_cast<int32_t>(std::floor(arg[0] * 0.01 * 1000.0)));
            break;
        }
        case 10008:
            EXPECT_TRUE(shows(arg[0]) && shows(arg[1]));
            EXPECT_EQ(DamagesTo(front), one);
            EXPECT_TRUE(DamagesTo(middle).empty());
            // The heal is a percentage of the damage dealt, rounded down: 25 % of a hit of 30 is
            // 7.5 and heals 7.
            EXPECT_EQ(hero->heals,
                      std::vector<float>{static_cast<float>(std::floor(arg[1] * 0.01 * hit))});
            break;
        case 10009:
            EXPECT_TRUE(shows(arg[0]) && shows(arg[1]));
            // Here the first argument is the number of hits and the second the damage percentage,
            // so hit, which is computed from the first, does not apply.
            EXPECT_EQ(DamagesTo(weakest),
                      std::vector<int32_t>(static_cast<size_t>(arg[0]), hero->CalcDamage(arg[1])));
            break;
        case 10011: {
            EXPECT_TRUE(shows(20.0f) && shows(10.0f) && shows(arg[0]));
            EXPECT_EQ(hero->heals, std::vector<float>{200.0f});
            EXPECT_EQ(hero->GetProperty(PropertyId::ATTACK), 110.0f);
            const BuffData* buff = hero->BuffGroup()->Get(id);
            ASSERT_NE(buff, nullptr);
            EXPECT_EQ(buff->Duration(), arg[0]);
            break;
        }
        case 10012:
        case 10017:
            EXPECT_TRUE(shows(arg[0]) && shows(arg[1]));
            for (FakeUnit* monster : Monsters()) {
                EXPECT_EQ(DamagesTo(monster), one);
                EXPECT_EQ(State(monster, AbnormalStateType::Frozen).Duration(), arg[1]);
            }
            break;
        case 10013:
            EXPECT_TRUE(shows(arg[0]));
            // The argument is a number of attacks, counted by the effects that front received. No
            // frame runs before the check, so all of them must be there when the release returns.
            EXPECT_EQ(front->effects.size(), static_cast<size_t>(arg[0]));
            break;
        case 10014: {
            EXPECT_TRUE(shows(arg[0]) && shows(3.0f));
            // How the hits fall on the monsters is left open, so the test counts them over all
            // three: 3 on one monster passes as well as 1 on each.
            size_t hits = 0;
            for (FakeUnit* monster : Monsters()) {
                for (int32_t amount : DamagesTo(monster)) {
                    EXPECT_EQ(amount, hit);
                    ++hits;
                }
            }
            EXPECT_EQ(hits, 3u);
            break;
        }
        case 10015:
            EXPECT_TRUE(shows(arg[0]) && shows(arg[1]));
            for (FakeUnit* monster : Monsters())
                EXPECT_EQ(DamagesTo(monster), one);
            // One heal from the summed damage, rounded down once. With 25 % and hits of 30 that is
            // 22.5, so 22, where three separate heals of 7 would give 21.
            EXPECT_EQ(hero->heals,
                      std::vector<float>{static_cast<float>(std::floor(arg[1] * 0.01 * 3 * hit))});
            break;
        case 10016: {
            EXPECT_TRUE(shows(3.0f) && shows(arg[0]));
            const BuffData* buff = hero->BuffGroup()->Get(id);
            ASSERT_NE(buff, nullptr);
            EXPECT_EQ(buff->Duration(), arg[0]);
            // The buff heals as time passes, so a second has to run before the first heal is
            // recorded.
            Frame(1.0f);
            EXPECT_EQ(hero->heals, std::vector<float>{30.0f}) << "3 % of 1000 each second";
            break;
        }
        case 10018:
            EXPECT_TRUE(shows(arg[0]));
            for (FakeUnit* monster : Monsters()) {
                EXPECT_EQ(State(monster, AbnormalStateType::Weak).Duration(), arg[0]);
            }
            break;
        case 10019:
            EXPECT_TRUE(shows(arg[0]) && shows(arg[1]));
            for (FakeUnit* monster : Monsters()) {
                EXPECT_EQ(DamagesTo(monster), one);
                EXPECT_EQ(State(monster, AbnormalStateType::Vertigo).Duration(), arg[1]);
            }
            break;
        // An id inside the tested range without a case of its own fails here instead of passing
        // with nothing checked.
        default:
            FAIL() << "no case for the shipped skill " << id;
    }
}

// Range leaves out its end, so the ids are 10000 to 10019; with two levels each that makes 40
// tests. A skill added after 10019 needs a higher end here and a case above.
INSTANTIATE_TEST_SUITE_P(Shipped, SkillContentTest,
                         ::testing::Combine(::testing::Range(10000, 10020),
                                            ::testing::Values(1, 3)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& param) {
                             // Gives names such as 10003AtLevel3. GoogleTest needs them unique and
                             // made of letters, digits and underscores.
                             return std::to_string(std::get<0>(param.param)) + "AtLevel" +
                                    std::to_string(std::get<1>(param.param));
                         });

}  // namespace
