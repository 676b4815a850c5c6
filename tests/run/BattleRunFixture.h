// Base fixture of the battle-system tests: a save system with a loaded (fresh) save, the shipped
// tables plus the test's own passive skills, the battle system registered as Global::BattleSys,
// and stat sets made from the shipped figure definitions.
//
// OpenBattle builds the cells and units as the battle screen has them built (hero in cell 2 of
// the Player camp); the figures' stats are bound separately (BindHero, BindEnemy), as the screen
// binds them only once it shows its figures. Restart saves everything, drops every process-wide
// store the way a new launch would (the game clock included) and loads the save back.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleReset.h"
#include "battle/Battlefield.h"
#include "config/ConfigSystem.h"
#include "config/ParseJson.h"
#include "config/QuarnConfigManager.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/Role.h"
#include "data/SaveFixture.h"
#include "platform/scene/Time.h"
#include "platform/stats/StatSet.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/KelvaroUnit.h"

class BattleRunTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        ResetBattleForTests();
        QuarnConfigManager::SetLoaderForTests([](const std::string& file) {
            QuarnConfig::JsonNode node = QuarnConfigManager::LoadShippedTable(file);
            if (file == "tbskill") {
                for (const std::string& row : ExtraSkills())
                    node.push_back(QuarnConfig::ParseJson(row));
            }
            return node;
        });
        _cfg->RegisterEvents();
        Global::Cfg = _cfg.get();
        ASSERT_FALSE(Load()) << "a fresh save loads";
        Global::EasySave = _save.get();
        hero = StoreHero();
        hero->Attack = 100;
        hero->HpMax = 1000;
        hero->Hp = 1000;
        hero->MpMax = 100;
        hero->Mp = 100;
        boss = std::make_shared<Server::Role>();
        boss->Attack = 80;
        boss->HpMax = 2000;
        boss->Hp = 2000;
        Server::DataMgr::SetValue<Server::Role>(3, boss);
        NewBattleSystem();
    }
    void TearDown() override {
        system.reset();
        Global::BattleSys = nullptr;
        Global::EasySave = nullptr;
        Global::Cfg = nullptr;
        SaveTest::TearDown();
    }

    // Passive rows of the test: three uses; ten seconds; and one that takes its condition.
    static std::vector<std::string> ExtraSkills() {
        return {Passive("t_three_uses", 0, 3, "on_hit", ""),
                Passive("t_ten_seconds", 10, 0, "on_hit", ""),
                Passive("t_strong_hits", 0, 0, "on_normal_attack", "target.Hp<owner.Attack")};
    }
    static std::string Passive(const std::string& id, int lifetime, int lifecount,
                               const std::string& trigger, const std::string& condition) {
        return R"({"id": ")" + id +
               R"(", "group_skill": [], "des": "d", "is_passive": 1, "cooldown": 0,
            "passive_lifetime": )" +
               std::to_string(lifetime) + R"(, "passive_lifecount": )" + std::to_string(lifecount) +
               R"(, "rare": 0, "use_point": false, "slot_point": 0, "slot_weight": 0,
            "trigger": [{"trigger": ")" +
               trigger + R"(", "rate": 100, "condition": ")" + condition +
               R"("}], "effect": [{"type": "add,Gold", "search_target": {"target": 1, "target_state": "all",
            "count": 1}, "value": "1", "life_time": 0, "time_stackable": false,
            "reset_time_on_add": false, "state_id": "", "state_count": "", "max_layer": 0}]})";
    }

    void NewBattleSystem() {
        system.reset();
        system = std::make_unique<BattleSystem>();
        Global::BattleSys = system.get();
    }

    // The battle screen opens: a new battlefield, the hero's camp with its unit.
    void OpenBattle() {
        system->DicCellData.clear();
        system->InitBattlefield();
        for (int i = 0; i < 5; ++i) {
            auto cell = std::make_shared<CellData>();
            cell->Index = i;
            cell->Camp = CampType::Player;
            if (i == 2)
                cell->RoleInfo = RoleInfo{RoleType::Player};
            system->RefreshCellData(1, cell, i, true);
        }
        system->ResetUnits(CampType::Player);
    }

    static EnemyInfo Monster(const std::string& id, int hp = 500,
                             RoleType type = RoleType::Monster) {
        EnemyInfo info;
        info.Id = id;
        info.Hp = hp;
        info.HpMax = hp;
        info.Attack = 30;
        info.AttackSpeed = 1.0f;
        info.RoleType = type;
        info.IsMelee = true;
        return info;
    }

    // A wave: one entry per cell of the Enemy camp (none: an empty cell); isInit for the first.
    void Wave(const std::vector<std::optional<EnemyInfo>>& monsters, bool isInit = true) {
        for (int i = 0; i < 5; ++i) {
            auto cell = std::make_shared<CellData>();
            cell->Index = i;
            cell->Camp = CampType::Enemy;
            if (static_cast<size_t>(i) < monsters.size())
                cell->EnemyInfo = monsters[static_cast<size_t>(i)];
            system->RefreshCellData(2, cell, i, isInit);
        }
        system->ResetUnits(CampType::Enemy);
    }
    // The boss level's camp: the boss alone in cell 2.
    void BossWave() {
        for (int i = 0; i < 5; ++i) {
            auto cell = std::make_shared<CellData>();
            cell->Index = i;
            cell->Camp = CampType::Enemy;
            if (i == 2)
                cell->RoleInfo = RoleInfo{RoleType::Boss};
            system->RefreshCellData(2, cell, i, true);
        }
        system->ResetUnits(CampType::Enemy);
    }

    static std::unique_ptr<platform::StatSet> Figure() {
        return platform::StatSet::FromAsset("Stats/Figure");
    }
    CellData& Cell(CampType camp, int index) {
        return *system->DicCellData.at(camp == CampType::Player ? 1 : 2)
                    .at(static_cast<size_t>(index));
    }
    KelvaroUnit& Unit(CampType camp, int index) {
        return *dynamic_cast<KelvaroUnit*>(Cell(camp, index).unit);
    }
    KelvaroUnit& Hero() { return Unit(CampType::Player, 2); }
    void BindHero() {
        heroStats = Figure();
        Cell(CampType::Player, 2).InitStats(heroStats.get());
    }
    // Binds a figure's stats to each occupied cell of the Enemy camp.
    void BindEnemies() {
        enemyStats.clear();
        for (const auto& cell : system->DicCellData.at(2)) {
            if (cell->IsEmpty())
                continue;
            enemyStats.push_back(Figure());
            cell->InitStats(enemyStats.back().get());
        }
    }
    float Stat(const platform::StatSet& stats, const std::string& name) const {
        return stats.Read(name);
    }

    // A new launch: everything stored, then the stores, the clock and the systems made anew
    // from the save file alone.
    void Restart() {
        _save->SaveAll(false);
        Drain();
        system->ClearBattlefield();
        system.reset();
        Global::BattleSys = nullptr;
        Server::DataMgr::ResetForTests();
        Server::ServerSaver::ResetForTests();
        platform::Time::ResetForTests();
        NewSystem();
        ASSERT_FALSE(Load());
        Global::EasySave = _save.get();
        hero = Server::DataMgr::Get<Server::Role>(1);
        boss = Server::DataMgr::Get<Server::Role>(3);
        NewBattleSystem();
    }

    std::unique_ptr<ConfigSystem> _cfg = std::make_unique<ConfigSystem>();
    std::unique_ptr<BattleSystem> system;
    std::shared_ptr<Server::Role> hero;
    std::shared_ptr<Server::Role> boss;
    std::unique_ptr<platform::StatSet> heroStats;
    std::vector<std::unique_ptr<platform::StatSet>> enemyStats;
};
