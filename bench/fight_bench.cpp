// Whole first-level fights as the battle screen runs them, without a window: each fight is a
// battle-screen opening (battlefield, both camps, the figures' stats) from the same new hero at
// level 1, fought to its end at the fixed step of 1/30 s through the headless stand-in for the
// screen, then closed. BM_FirstLevelFights counts the fights won, lost and left unfinished after
// 300 game seconds, and how much game time passes per second of wall time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <sstream>

#include "config/ConfigSystem.h"
#include "core/CoreReset.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "data/RoleInterface.h"
#include "data/ServerSaver.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/saves/SaveCache.h"
#include "run/BattleSystem.h"
#include "testing/HeadlessFight.h"

namespace {

constexpr int kFights = 1000;

void BM_FirstLevelFights(benchmark::State& state) {
    ResetCoreForTests();
    platform::Random::InitState(20261227);
    platform::SaveCache cache;
    Server::ServerSaver::GetInst().SetSaveSettings(&cache);
    ConfigSystem cfg;
    cfg.RegisterEvents();
    Global::Cfg = &cfg;
    // The lines the fights log (and the event bus's trace) would cost more than the fights.
    platform::Log::Capture capture;
    std::ostringstream quiet;
    std::streambuf* const out = std::cout.rdbuf(quiet.rdbuf());

    std::shared_ptr<Server::Role> newHero = RoleInterface::InitCreateRole(1);
    newHero->Level = 1;
    if (auto skill = RoleInterface::GetSkill(10000, 1))
        newHero->ListSkill.push_back(*skill);
    const Server::Role heroProto = *newHero;
    const Server::Role bossProto = *RoleInterface::InitManualCreateRole(1);

    int64_t wins = 0;
    int64_t losses = 0;
    int64_t unfinished = 0;
    int64_t errors = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    int64_t fights = 0;
    for (auto _ : state) {
        BattleSystem battle;
        Global::BattleSys = &battle;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFights; ++i) {
            Server::DataMgr::SetValue<Server::Role>(1, std::make_shared<Server::Role>(heroProto));
            Server::DataMgr::SetValue<Server::Role>(3, std::make_shared<Server::Role>(bossProto));
            Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::Rank, 1);
            Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::RankNum, 10);
            HeadlessFight fight(battle);
            fight.Open();
            switch (fight.Fight()) {
                case HeadlessFight::Outcome::Won:
                    ++wins;
                    break;
                case HeadlessFight::Outcome::Lost:
                    ++losses;
                    break;
                default:
                    ++unfinished;
                    break;
            }
            gameSeconds += fight.FightSeconds();
            fight.Close();
            errors += capture.Count(platform::LogLevel::Error);
            capture.Clear();
            quiet.str({});
        }
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        fights += kFights;
        Global::BattleSys = nullptr;
    }
    std::cout.rdbuf(out);
    Global::Cfg = nullptr;

    state.counters["fights_per_second"] = static_cast<double>(fights) / wallSeconds;
    state.counters["wins"] = static_cast<double>(wins);
    state.counters["losses"] = static_cast<double>(losses);
    state.counters["unfinished"] = static_cast<double>(unfinished);
    state.counters["errors"] = static_cast<double>(errors);
    state.counters["game_seconds_per_wall_second"] = gameSeconds / wallSeconds;
}

}  // namespace

BENCHMARK(BM_FirstLevelFights)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
