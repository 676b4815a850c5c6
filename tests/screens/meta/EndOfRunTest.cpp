// A whole end of a run over the shipped tables: the settlement's rules in their order, the heirs
// that follow, and a reload of everything the store and the genes hold.
//
// The reload goes through the player-data snapshot and the genes' keyed list, which here live in
// memory: the snapshot is written, the store emptied and the snapshot read back.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/CfgGenealogy.h"
#include "config/ConfigManager.h"
#include "config/ConfigReset.h"
#include "config/ConfigSystem.h"
#include "config/QuarnConfigManager.h"
#include "core/CoreReset.h"
#include "core/Global.h"
#include "data/BagInterface.h"
#include "data/BattleInterface.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/GeneInterface.h"
#include "data/GenealogyInterface.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "data/RelicsInterface.h"
#include "data/Role.h"
#include "data/ServerSaver.h"
#include "platform/base/Random.h"
#include "platform/saves/SaveCache.h"
#include "screens/meta/GamePlaySystem.h"

namespace {

using platform::Random;
using Server::DataMgr;
using Server::PropertyId;
using Server::Role;

// Settles a finished run by calling the data interfaces directly, draws the heirs, then empties
// the store and reads it back from its own snapshot. Role 1 is the hero, 3 the current boss and 2
// the boss before it; the hero's shared pointer is edited in place throughout. Holdings::Take
// captures the state on both sides of the reload for comparison. Edits made before and after the
// reload also check that hero, boss and ancestor are separate objects.
class EndOfRunTest : public ::testing::Test {
protected:
    // The saver is handed this member's address in SetUp. As a fixture member it outlives
    // TearDown, where the data is reset.
    platform::SaveCache _saveCache;
    void SetUp() override {
        ResetCoreForTests();
        ResetConfigForTests();
        ResetDataForTests();
        _cfg->RegisterEvents();
        // The keyed lists (the genes) live in the save file's cache; tests keep one in memory.
        Server::ServerSaver::GetInst().SetSaveSettings(&_saveCache);
        Global::Cfg = _cfg.get();
    }
    void TearDown() override {
        // The global is a plain pointer to _cfg, so it is cleared before the fixture destroys the
        // object.
        Global::Cfg = nullptr;
        ResetDataForTests();
        ResetConfigForTests();
        ResetCoreForTests();
    }

    std::unique_ptr<ConfigSystem> _cfg = std::make_unique<ConfigSystem>();
};

// Everything the store holds, as the reload must give it back.
struct Holdings {
    std::optional<std::string> snapshot;
    // Held by value, so neither later edits nor emptying the store can alter what was captured.
    Role hero, boss, previousBoss, ancestor;
    std::int32_t rank = 0, rankNum = 0, gold = 0, pulse = 0;
    std::optional<std::vector<Server::Gene>> genes;

    // Needs roles 1, 2 and 3 in the store and at least one genealogy entry, because each is
    // dereferenced unchecked.
    static Holdings Take() {
        Holdings h;
        h.snapshot = DataMgr::SerializeToJson();
        h.hero = *DataMgr::Get<Role>(1);
        h.boss = *DataMgr::Get<Role>(3);
        h.previousBoss = *DataMgr::Get<Role>(2);
        h.ancestor = *GenealogyInterface::Items()->back()->Role;
        h.rank = DataMgr::Get<std::int32_t>(PropertyId::Rank);
        h.rankNum = DataMgr::Get<std::int32_t>(PropertyId::RankNum);
        h.gold = DataMgr::Get<std::int32_t>(PropertyId::Gold);
        h.pulse = DataMgr::Get<std::int32_t>(PropertyId::PulseNum);
        h.genes = GeneInterface::Items();
        return h;
    }
};

TEST_F(EndOfRunTest, ClearedRunThenHeirsSurviveReload) {
    // A fixed seed makes the random draws repeat from run to run.
    Random::InitState(41);
    DataMgr::DeserializeFromJson("");
    const auto hero = DataMgr::Get<Role>(1);
    hero->Name = "林一";
    hero->RaceId = 2;
    hero->CoupleRace = 4;
    hero->BlessList = {"bless_03", "bless_07"};
    // A value below the maximum that serves as a marker: hero and ancestor must still have 7 after
    // the reload, while the boss made from the hero must be at full health.
    hero->Hp = 7.0f;
    const auto formerBoss = DataMgr::Get<Role>(3);
    PlayerInterface::AddProperty(PropertyId::Gold, 120);
    BagInterface::AddItem(101, 1);
    BagInterface::AddItem(10002, 2);
    GeneInterface::AddItem("gene_d01");
    GeneInterface::GeneUpgrade("gene_d01", 2);
    DataMgr::SetValue<std::int32_t>(PropertyId::Rank, 42);

    // The settlement's rules, in its order.
    GenealogyInterface::AddGenealogy(*hero, true, 41, ConfigManager::GetCfgCount<CfgGenealogy>());
    auto relic = std::make_shared<Server::Relics>();
    relic->seniority = hero->seniority;
    relic->roleName = hero->Name;
    relic->deadLevel = 41;
    relic->gold = 60;
    RelicsInterface::Save(relic);
    PlayerInterface::AddProperty(PropertyId::PulseNum, 9);
    // The ancestor was recorded before this point. It is expected to stay alive in the genealogy,
    // although the hero itself ends up marked dead.
    BattleInterface::SetResetRoleState(true);
    BattleInterface::RemoveRoomData(true);
    BagInterface::AllRemoveBag();
    PlayerInterface::ClearProperty(PropertyId::Gold);

    // These compare pointers: the hero object stays in place 1, and the very object that was boss
    // in place 3 has moved to place 2. Place 3 now holds a role with the hero's name.
    EXPECT_EQ(DataMgr::Get<Role>(1), hero);
    EXPECT_TRUE(hero->IsDeath);
    EXPECT_EQ(DataMgr::Get<Role>(2), formerBoss);
    EXPECT_EQ(DataMgr::Get<Role>(3)->Name, "林一");
    EXPECT_EQ(DataMgr::Get<std::int32_t>(PropertyId::RankNum), 43);
    EXPECT_FALSE(BagInterface::Items());

    GamePlaySystem gamePlay;
    // Each of the three heirs takes its race from one of the parents, 2 or 4, stands one
    // generation further at seniority 2, and inherits exactly one of the hero's two blessings.
    const auto heirs = gamePlay.RandomRole();
    ASSERT_EQ(heirs.size(), 3u);
    for (const auto& heir : heirs) {
        EXPECT_TRUE(heir->RaceId == 4 || heir->RaceId == 2) << heir->RaceId;
        EXPECT_EQ(heir->seniority, 2);
        EXPECT_FALSE(heir->CoupleName.empty());
        EXPECT_FALSE(heir->CoupleBlessId.empty());
        ASSERT_EQ(heir->BlessList.size(), 1u);
        EXPECT_TRUE(heir->BlessList[0] == "bless_03" || heir->BlessList[0] == "bless_07");
    }

    const std::int32_t attack = hero->Attack;
    // Raises the hero alone. If boss or ancestor shared the hero's object, their attack would rise
    // by 5 as well.
    hero->Attack += 5;
    EXPECT_EQ(DataMgr::Get<Role>(3)->Attack, attack);
    EXPECT_EQ(GenealogyInterface::Items()->back()->Role->Attack, attack);

    const Holdings before = Holdings::Take();
    ASSERT_TRUE(before.snapshot);
    // Emptied first, so that the roles and properties read afterwards come from the snapshot and
    // not from what was still in memory.
    DataMgr::ResetForTests();
    DataMgr::DeserializeFromJson(*before.snapshot);
    const Holdings after = Holdings::Take();
    EXPECT_EQ(after.snapshot, before.snapshot);
    EXPECT_EQ(after.hero, before.hero);
    EXPECT_EQ(after.boss, before.boss);
    EXPECT_EQ(after.previousBoss, before.previousBoss);
    EXPECT_EQ(after.ancestor, before.ancestor);
    // The rank was 42 before the settlement; it starts again at 1, while RankNum keeps 43.
    EXPECT_EQ(after.rank, 1);
    EXPECT_EQ(after.rankNum, 43);
    EXPECT_EQ(after.gold, 0);
    EXPECT_EQ(after.pulse, 9);
    EXPECT_EQ(after.genes, before.genes);
    EXPECT_EQ(after.boss.Hp, static_cast<float>(after.boss.GetHpMax()));
    EXPECT_FALSE(after.ancestor.IsDeath);
    EXPECT_EQ(after.ancestor.Hp, 7.0f);
    EXPECT_EQ(after.hero.Hp, 7.0f);
    ASSERT_NE(DataMgr::Get<Server::Relics>(1), nullptr);
    EXPECT_EQ(DataMgr::Get<Server::Relics>(1)->roleName, "林一");

    const auto reloadedHero = DataMgr::Get<Role>(1);
    // Repeats the separation check on the reloaded objects, since reading a snapshot could also
    // have tied several places to one role.
    reloadedHero->Name = "改名";
    reloadedHero->Attack += 50;
    EXPECT_EQ(*DataMgr::Get<Role>(3), after.boss);
    EXPECT_EQ(*GenealogyInterface::Items()->back()->Role, after.ancestor);
}

}  // namespace
