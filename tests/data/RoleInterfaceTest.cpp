/*
 * Tests the hero rules in RoleInterface against a hero held in DataMgr under id 1. The rules take
 * no hero argument in most calls, so a test stores one, calls a rule and then reads the stored
 * object back. Two tables drive the bulk of the checks: one pairs a set-up with an expected
 * result, the other lists bad calls that must log one error and leave the hero equal to a copy
 * taken beforehand. The remaining tests cover role creation, including a replay of the random
 * draws, blessing summaries, the difficulty rate and change notification. DataMgr, the random
 * state and the log are shared, so the tests reset, seed or capture them before use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/CfgBless.h"
#include "config/CfgSkill.h"
#include "config/ConfigManager.h"
#include "config/KeyNotFoundError.h"
#include "config/QuarnConfigManager.h"
#include "data/DataFixture.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "data/RoleInterface.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::Random;
using Server::DataMgr;
using Server::PropertyId;
using Server::Role;
using Server::Skill;

class RoleInterfaceTest : public DataTest {};

// Reduces the list to ids in their stored order, so a comparison checks order and duplicates but
// ignores quality and level.
std::vector<int> SkillIds(const Role& role) {
    std::vector<int> ids;
    for (const Skill& skill : role.ListSkill)
        ids.push_back(skill.SkillId);
    return ids;
}

// A drawn skill is random, so the draw cases can check only that its id has a CfgSkill record, not
// which id it is.
bool IsSkillRecord(int id) {
    return ConfigManager::GetCfg<CfgSkill>(id, false) != nullptr;
}

TEST_F(RoleInterfaceTest, TheRulesOnTheHeroMeetTheirEdgeCases) {
    // setUp edits the stored hero, run calls the rules and check reads the outcome. Rules that
    // only answer a question leave run empty and are called from check.
    struct Case {
        const char* name;
        std::function<void(Role&)> setUp;
        std::function<void()> run;
        std::function<void(const Role&)> check;
    };
    // The first case works out as 199 plus half of 199, which is 298.5, and the expected maximum
    // drops the fraction to 298.
    const Case cases[] = {
        {"GetHpMax floors the bonus", [](Role& r) { r.HpMax = 199, r.HpMaxP = 0.5f; }, [] {},
         [](const Role& r) { EXPECT_EQ(r.GetHpMax(), 298); }},
        {"RecoverHpOrMp caps HP and adds MP",
         [](Role& r) { r.HpMax = 100, r.Hp = 90, r.MpMax = 20, r.Mp = 3; },
         [] { RoleInterface::RecoverHpOrMp(0.2f, 0.2f); },
         [](const Role& r) {
             // 90 plus 20% of 100 would be 110, so the cap at the maximum brings it to 100.
             EXPECT_EQ(r.Hp, 100.0f);
             // 3 plus 20% of 20 is 7, which stays below the maximum.
             EXPECT_EQ(r.Mp, 7.0f);
         }},
        {"RecoverHpOrMp with a zero fraction leaves HP",
         [](Role& r) { r.HpMax = 100, r.Hp = 50, r.MpMax = 20, r.Mp = 0; },
         [] { RoleInterface::RecoverHpOrMp(0.0f, 0.5f); },
         [](const Role& r) {
             EXPECT_EQ(r.Hp, 50.0f);
             EXPECT_EQ(r.Mp, 10.0f);
         }},
        {"RefreshHpOrMp fills to the effective maxima",
         [](Role& r) { r.HpMax = 100, r.HpMaxP = 0.25f, r.MpMax = 20, r.MpMaxP = 0.5f; },
         [] { RoleInterface::RefreshHpOrMp(); },
         [](const Role& r) {
             // The bonus fractions count towards the fill: 100 raised by 0.25 is 125, and 20
             // raised by 0.5 is 30.
             EXPECT_EQ(r.Hp, 125.0f);
             EXPECT_EQ(r.Mp, 30.0f);
         }},
        {"GetHurtHp stops at 0", [](Role& r) { r.Hp = 30; }, [] { RoleInterface::GetHurtHp(50); },
         [](const Role& r) { EXPECT_EQ(r.Hp, 0.0f); }},
        {"MaxLevelSkill takes the first of the best",
         [](Role& r) {
             // Two skills tie at level 5. The one at index 1 must win, so a search that replaces
             // its best on an equal level would fail here.
             r.ListSkill = {{10000, 0, 3}, {10001, 1, 5}, {10002, 2, 5}};
         },
         [] {},
         [](const Role& r) {
             ASSERT_NE(r.MaxLevelSkill(), nullptr);
             EXPECT_EQ(r.MaxLevelSkill()->SkillId, 10001);
         }},
        {"IsSkillMax is false with three skills", [](Role& r) { r.ListSkill.resize(3); }, [] {},
         [](const Role&) { EXPECT_FALSE(RoleInterface::IsSkillMax()); }},
        {"IsSkillMax is true with four skills", [](Role& r) { r.ListSkill.resize(4); }, [] {},
         [](const Role&) { EXPECT_TRUE(RoleInterface::IsSkillMax()); }},
        {"AddSkillBless skips an empty id and repeats an owned one",
         [](Role& r) { r.BlessList = {"b1"}; },
         [] {
             RoleInterface::AddSkillBless("");
             RoleInterface::AddSkillBless("b1");
         },
         [](const Role& r) {
             // The blessing list is not a set: an id the hero already owns is appended again.
             EXPECT_EQ(r.BlessList, (std::vector<std::string>{"b1", "b1"}));
         }},
        {"IsHaveBless answers with rarity 0", [](Role& r) { r.BlessList = {"b1"}; }, [] {},
         [](const Role&) {
             // Starting from 9 shows that the call itself writes the 0. The value is set to 9
             // again before the second call, which must write 0 even though the blessing is not
             // found.
             std::int32_t rarity = 9;
             EXPECT_TRUE(RoleInterface::IsHaveBless("b1", rarity));
             EXPECT_EQ(rarity, 0);
             rarity = 9;
             EXPECT_FALSE(RoleInterface::IsHaveBless("b2", rarity));
             EXPECT_EQ(rarity, 0);
         }},
        {"ChangeEquip sets the back, and an unknown part changes nothing", [](Role&) {},
         [] {
             // Part 3 is the back slot. The call with part 5 must neither change the back nor
             // reach another slot, which the sum over the other three confirms.
             RoleInterface::ChangeEquip(3, 7);
             RoleInterface::ChangeEquip(5, 8);
         },
         [](const Role& r) {
             EXPECT_EQ(r.Back, 7);
             EXPECT_EQ(r.Weapons + r.Head + r.Clothing, 0);
         }},
        {"UpgradeSkill raises every skill of that id",
         [](Role& r) {
             // The id 10000 appears twice with different levels, so the case shows that the
             // upgrade does not stop at the first match: 1 becomes 3 and 2 becomes 4.
             r.ListSkill = {{10000, 0, 1}, {10001, 1, 1}, {10000, 0, 2}};
         },
         [] { RoleInterface::UpgradeSkill(10000, 2); },
         [](const Role& r) {
             EXPECT_EQ(r.ListSkill[0].Level, 3);
             EXPECT_EQ(r.ListSkill[1].Level, 1);
             EXPECT_EQ(r.ListSkill[2].Level, 4);
             // With levels 3 and 4 stored under the same id, the answer is that of the first
             // match. An id the hero does not have gives 0.
             EXPECT_EQ(RoleInterface::GetSkillLevel(10000), 3);
             EXPECT_EQ(RoleInterface::GetSkillLevel(10009), 0);
         }},
        {"AddSkill and ReplaceSkill copy the record's quality",
         [](Role& r) {
             r.ListSkill = {{10000, 0, 1}};
         },
         [] {
             // The new skill is appended at index 1, then index 0 is overwritten, so the list ends
             // with two entries.
             RoleInterface::AddSkill(10011, 2);
             RoleInterface::ReplaceSkill(10001, 0, 4);
         },
         [](const Role& r) {
             ASSERT_EQ(r.ListSkill.size(), 2u);
             // The expected quality is read from the same configuration record, so the case keeps
             // holding when the table's values change.
             EXPECT_EQ(r.ListSkill[0],
                       (Skill{10001, ConfigManager::GetCfg<CfgSkill>(10001, false)->quality, 4}));
             EXPECT_EQ(r.ListSkill[1],
                       (Skill{10011, ConfigManager::GetCfg<CfgSkill>(10011, false)->quality, 2}));
         }},
        {"DrawNewSkill(1) drops the first of four and draws the fourth",
         [](Role& r) {
             r.ListSkill = {{10000, 0, 2}, {10001, 1, 3}, {10002, 2, 4}, {10003, 3, 5}};
         },
         [] { RoleInterface::DrawNewSkill(1); },
         [](const Role& r) {
             // The three kept skills move forward one place with their quality and level intact.
             // The last place gets a drawn skill, which starts at level 1.
             ASSERT_EQ(r.ListSkill.size(), 4u);
             EXPECT_EQ(r.ListSkill[0], (Skill{10001, 1, 3}));
             EXPECT_EQ(r.ListSkill[1], (Skill{10002, 2, 4}));
             EXPECT_EQ(r.ListSkill[2], (Skill{10003, 3, 5}));
             EXPECT_EQ(r.ListSkill[3].Level, 1);
             EXPECT_TRUE(IsSkillRecord(r.ListSkill[3].SkillId));
         }},
        {"DrawNewSkill leaves positions from the fifth on",
         [](Role& r) {
             // Six skills, 10000 to 10005, give a list longer than the four places that draws
             // fill.
             for (int i = 0; i < 6; ++i)
                 r.ListSkill.push_back({10000 + i, 0, 1});
         },
         [] { RoleInterface::DrawNewSkill(1); },
         [](const Role& r) {
             // Places one to five take the skill after them. The sixth has none after it and is
             // not drawn, so it keeps 10005 and that id appears twice.
             EXPECT_EQ(SkillIds(r), (std::vector<int>{10001, 10002, 10003, 10004, 10005, 10005}));
         }},
        {"DrawNewSkill with fewer skills than count draws every position",
         [](Role& r) {
             r.ListSkill = {{10000, 0, 5}, {10001, 1, 6}};
         },
         [] { RoleInterface::DrawNewSkill(3); },
         [](const Role& r) {
             // A count of 3 exceeds the two skills held, so neither old skill survives, yet the
             // list keeps its size. The old levels 5 and 6 make the drawn level 1 recognisable.
             ASSERT_EQ(r.ListSkill.size(), 2u);
             for (const Skill& skill : r.ListSkill) {
                 EXPECT_EQ(skill.Level, 1);
                 EXPECT_TRUE(IsSkillRecord(skill.SkillId));
             }
         }},
        {"DrawNewSkill without skills gives none", [](Role&) {},
         [] { RoleInterface::DrawNewSkill(1); },
         [](const Role& r) { EXPECT_TRUE(r.ListSkill.empty()); }},
        {"RemoveSkill moves the later skills forward",
         [](Role& r) {
             r.ListSkill = {{10000, 0, 1}, {10001, 1, 1}, {10002, 2, 1}};
         },
         [] { RoleInterface::RemoveSkill(0); },
         [](const Role& r) {
             // The argument is an index, not a skill id. The list shrinks instead of leaving a
             // gap.
             EXPECT_EQ(SkillIds(r), (std::vector<int>{10001, 10002}));
         }},
        {"AllUpgradeSkill raises every skill",
         [](Role& r) {
             r.ListSkill = {{10000, 0, 1}, {10001, 1, 4}};
         },
         [] { RoleInterface::AllUpgradeSkill(2); },
         [](const Role& r) {
             EXPECT_EQ(r.ListSkill[0].Level, 3);
             EXPECT_EQ(r.ListSkill[1].Level, 6);
         }},
        {"IsBlessBuffMax counts the blessing table's rows",
         [](Role& r) {
             const auto rows =
                 QuarnConfigManager::GetInst().GetTables().TbBless().DataList().size();
             // Fills the list to one short of the limit with the same id, so the limit is shown to
             // count entries and not distinct blessings.
             r.BlessList.assign(rows - 1, "b1");
         },
         [] {
             // This check has to sit in run, because the answer must still be false just before
             // the last blessing is added.
             EXPECT_FALSE(RoleInterface::IsBlessBuffMax());
             RoleInterface::AddSkillBless("b2");
         },
         [](const Role&) { EXPECT_TRUE(RoleInterface::IsBlessBuffMax()); }},
        {"The recovery factors multiply", [](Role& r) { r.HpRecover = 2, r.HpRecoverP = 1.5f; },
         [] {},
         [](const Role& r) {
             // 2 times 1.5 is 3. The mana factors are left as the stored hero has them, and their
             // product is expected to be 0.
             EXPECT_EQ(RoleInterface::GetHpRecoverP(r), 3.0f);
             EXPECT_EQ(RoleInterface::GetMpRecoverP(r), 0.0f);
         }},
        {"Equipment additions by part", [](Role&) {},
         [] { RoleInterface::ChangeEquipAddition(2, 3, 1.05f); },
         [](const Role& r) {
             EXPECT_EQ(r.EquipPartRank[2], 3);
             EXPECT_EQ(r.EquipPartRandom[2], 1.05f);
             EXPECT_EQ(RoleInterface::GetEquipAdditionRank(2), 3);
             EXPECT_EQ(RoleInterface::GetEquipAdditionRandom(2), 1.05f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is global, so without this reset a hero changed by one case would carry over
        // into the next.
        DataMgr::ResetForTests();
        auto hero = StoreHero();
        // Edits made through this pointer reach the stored hero, because the store shares the
        // object; setUp depends on that.
        c.setUp(*hero);
        c.run();
        // Reads the hero back from the store, as the rules do, instead of relying on the local
        // pointer.
        c.check(*DataMgr::Get<Role>(1));
    }
}

// The stored hero has two skills and four equipment parts, so index 2 and part 4 are the first
// values past the end, and -1 is the first below the start.
TEST_F(RoleInterfaceTest, BadIndicesAndUnknownSkillsLogAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"ReplaceSkill past the end", [] { RoleInterface::ReplaceSkill(10001, 2, 1); }},
        {"ReplaceSkill below 0", [] { RoleInterface::ReplaceSkill(10001, -1, 1); }},
        {"ReplaceSkill with an unknown id", [] { RoleInterface::ReplaceSkill(99, 0, 1); }},
        {"AddSkill with an unknown id", [] { RoleInterface::AddSkill(99, 1); }},
        {"RemoveSkill past the end", [] { RoleInterface::RemoveSkill(2); }},
        {"DrawNewSkill with a negative count", [] { RoleInterface::DrawNewSkill(-1); }},
        {"ChangeEquipAddition past the parts",
         [] { RoleInterface::ChangeEquipAddition(4, 1, 1.0f); }},
        {"GetEquipAdditionRank below 0",
         [] { EXPECT_EQ(RoleInterface::GetEquipAdditionRank(-1), 0); }},
        {"GetEquipAdditionRandom past the parts",
         [] { EXPECT_EQ(RoleInterface::GetEquipAdditionRandom(4), 0.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataMgr::ResetForTests();
        auto hero = StoreHero({10000, 10001});
        // A copy by value is needed here: hero points to the stored object, so comparing against
        // another pointer to it could not reveal a change.
        const Role before = *hero;
        // Capturing starts after the set-up, so the count of exactly one error covers the bad call
        // alone.
        Log::Capture log;
        c.run();
        EXPECT_EQ(*hero, before);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }

    // A missing skill id also has the configuration store's own warning.
    Log::Capture log;
    EXPECT_EQ(RoleInterface::GetSkill(99, 1), std::nullopt);
    // The match includes the two spaces before the id.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "没有找到配置数据: CfgSkill  99"));
}

TEST_F(RoleInterfaceTest, WithoutAHeroTheRulesLogAndChangeNothing) {
    Log::Capture log;
    RoleInterface::RoleUpgrade(1);
    RoleInterface::AddSkill(10000, 1);
    // With no hero stored, the calls that return something fall back to null here and to false for
    // IsSkillMax.
    EXPECT_EQ(RoleInterface::DrawNewSkill(1), nullptr);
    EXPECT_FALSE(RoleInterface::IsSkillMax());
    // Four calls are made above, and together they must leave four error lines.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    // The rules must not create a hero as a side effect of failing to find one.
    EXPECT_EQ(DataMgr::Get<Role>(1), nullptr);
}

// Creates a role from a seed, then replays the same draws by hand from that seed. An added,
// dropped or reordered draw in InitCreateRole shifts the later values, so the draw order is part
// of what is tested.
TEST_F(RoleInterfaceTest, ANewHeroDrawsSkinSexHairThenTheSixStats) {
    const auto& row = QuarnConfigManager::GetInst().GetTables().TbGenerateRole().Get("1");
    bool sawMan = false;
    bool sawWoman = false;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        const std::shared_ptr<Role> role = RoleInterface::InitCreateRole(1);

        // Seeding again rewinds the generator to where InitCreateRole started.
        Random::InitState(seed);
        const int skin = Random::Range(0, 4);
        const bool man = Random::Range(0, 2) == 0;
        // The range depends on the sex, 15 for a man and 7 for a woman, so sex has to be drawn
        // before hair.
        const int style = Random::Range(0, man ? 15 : 7);
        const float hp = Random::Range(row.hp().min(), row.hp().max());
        const float attack = Random::Range(row.attack().min(), row.attack().max());
        const float speed = Random::Range(row.attack_speed().min(), row.attack_speed().max());
        const float crit = Random::Range(row.crit().min(), row.crit().max());
        const float critDamage = Random::Range(row.crit_damage().min(), row.crit_damage().max());
        const float defence = Random::Range(row.defence().min(), row.defence().max());

        // A skin id is the race times 1000 plus the drawn number: for race 1, a draw of 2 gives
        // 1002.
        EXPECT_EQ(role->SkinId, 1000 + skin);
        EXPECT_EQ(role->IsMan, man);
        EXPECT_EQ(role->Hair,
                  std::string(man ? "Man" : "Woman") + "_Hair_" + std::to_string(style));
        // Exact float comparison works because both sides come from the same draw with the same
        // bounds.
        EXPECT_EQ(role->Hp, hp);
        // Hp keeps its fraction while the maximum is cut to an integer, so a draw of 187.37 gives
        // Hp 187.37 and HpMax 187.
        EXPECT_EQ(role->HpMax, static_cast<int>(hp));
        EXPECT_EQ(role->Attack, static_cast<int>(attack));
        EXPECT_EQ(role->AttackSpeed, speed);
        EXPECT_EQ(role->Cr, crit);
        EXPECT_EQ(role->CritHit, critDamage);
        EXPECT_EQ(role->Defence, defence);
        (man ? sawMan : sawWoman) = true;
    }
    // Guards the test itself: if the seeds gave only one sex, one of the two hair ranges would go
    // unchecked.
    EXPECT_TRUE(sawMan && sawWoman) << "the seeds should cover both hair counts";
}

TEST_F(RoleInterfaceTest, ANewHeroCountsTheGenerationsBeforeIt) {
    StoreGenealogies(2);
    // The skin is random and no seed is set, so several roles are made and either skin of race 2
    // is accepted.
    for (int i = 0; i < 8; ++i) {
        auto role = RoleInterface::InitCreateRole(2);
        // Two stored generations put the new hero in the third.
        EXPECT_EQ(role->seniority, 3);
        EXPECT_EQ(role->RaceId, 2);
        EXPECT_TRUE(role->SkinId == 2000 || role->SkinId == 2001) << role->SkinId;
        EXPECT_EQ(role->Level, 0);
        EXPECT_EQ(role->Mp, 0.0f);
        EXPECT_EQ(role->MpMax, 0);
        EXPECT_EQ(role->HpMax, static_cast<int>(role->Hp));
        EXPECT_TRUE(role->ListSkill.empty());
    }
}

TEST_F(RoleInterfaceTest, ABlessingSummaryComesFromItsRecord) {
    const CfgBless* record = ConfigManager::GetCfg<CfgBless>(1, false);
    ASSERT_NE(record, nullptr);
    auto bless = RoleInterface::GetSkillBless(1);
    ASSERT_TRUE(bless.has_value());
    EXPECT_EQ(bless->Id, 1);
    EXPECT_EQ(bless->Rarity, record->rarity);
    EXPECT_EQ(bless->Name, record->name);
    // An unknown id gives an empty optional, not a summary with blank fields.
    EXPECT_EQ(RoleInterface::GetSkillBless(987654), std::nullopt);
}

TEST_F(RoleInterfaceTest, TheBuiltInBossIsTheGreatDemonKing) {
    auto boss = RoleInterface::InitManualCreateRole(1);
    EXPECT_EQ(boss->Name, "大魔王");
    EXPECT_EQ(boss->Level, 20);
    EXPECT_EQ(boss->Hp, 200.0f);
    EXPECT_EQ(boss->HpMax, 200);
    EXPECT_EQ(boss->Mp, 20.0f);
    EXPECT_EQ(boss->MpMax, 20);
    EXPECT_EQ(boss->Attack, 10);
    EXPECT_EQ(boss->AttackSpeed, 1.0f);
    EXPECT_EQ(boss->CoupleRace, 1);
    // Stops the test on a wrong size, since the lines below index the first skill.
    ASSERT_EQ(boss->ListSkill.size(), 1u);
    EXPECT_EQ(boss->ListSkill[0].SkillId, 10000);
    EXPECT_EQ(boss->ListSkill[0].Level, 1);
}

TEST_F(RoleInterfaceTest, ARaceWithoutSkinsOrStatsIsRefused) {
    Log::Capture log;
    auto boss = RoleInterface::InitManualCreateRole(9);
    // The role is still returned for a race without a skin count, with 9 times 1000 and nothing
    // added as its skin id.
    EXPECT_EQ(boss->SkinId, 9000);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "race 9 has no skin count"));
    // A race without a GenerateRole row keeps the table's key error.
    EXPECT_THROW(RoleInterface::InitCreateRole(3), QuarnConfig::KeyNotFoundError);
}

TEST_F(RoleInterfaceTest, DifficultyNeverGoesBelowMinusEight) {
    DataMgr::SetValue<std::int32_t>(PropertyId::DifficultyRate, -8);
    Log::Capture log;
    // The rate already stands at the floor, so lowering it leaves -8, and the log line still
    // reports the value.
    RoleInterface::CalcDifficultyRate(-1);
    EXPECT_EQ(DataMgr::Get<std::int32_t>(PropertyId::DifficultyRate), -8);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "难度系数:  -8"));
    RoleInterface::CalcDifficultyRate(3);
    // -8 plus 3 is -5. A result of -6 would mean the refused step of -1 had been remembered.
    EXPECT_EQ(DataMgr::Get<std::int32_t>(PropertyId::DifficultyRate), -5);
}

TEST_F(RoleInterfaceTest, NewRoleStoresAndNotifiesAndNewbieIsSet) {
    std::vector<std::shared_ptr<Role>> seen;
    DataMgr::Bind<Role>(
        1, [&](std::shared_ptr<Role> role) { seen.push_back(role); }, false);
    auto heir = std::make_shared<Role>();
    heir->CoupleBlessId = "b3";
    // The blessing and gene steps take the role as an argument, so they can run before it is
    // stored. ChangeRoleName takes only the name and therefore has to follow NewRole.
    RoleInterface::AddRoleCoupleBless(*heir);
    RoleInterface::AddRoleGene(*heir);
    RoleInterface::NewRole(heir);
    RoleInterface::ChangeRoleName("林远");
    RoleInterface::JumpNewbie();

    // Compares pointers, so the observer must have received this very object, and exactly once:
    // the later rename must not notify it again.
    EXPECT_EQ(seen, (std::vector<std::shared_ptr<Role>>{heir}));
    EXPECT_EQ(heir->Name, "林远");
    EXPECT_EQ(heir->BlessList, (std::vector<std::string>{"b3"}));
    EXPECT_TRUE(heir->GeneList.empty());
    EXPECT_TRUE(DataMgr::Get<bool>(PropertyId::Newbie));
}

}  // namespace
