// The shipped content's load costs: building all 25 tables from the asset root and the three
// derived indices, as the configuration system's registration does at start-up; and the first
// use of each line-per-record type (reading and splitting its file, then decoding every record),
// as the first screen that asks for it pays.
#include <benchmark/benchmark.h>

#include "config/CfgBattleEvent.h"
#include "config/CfgBattleEventOption.h"
#include "config/CfgBless.h"
#include "config/CfgEquip.h"
#include "config/CfgGenealogy.h"
#include "config/CfgGenerateName.h"
#include "config/CfgGift.h"
#include "config/CfgSkill.h"
#include "config/CfgStore.h"
#include "config/ConfigManager.h"
#include "config/ConfigReset.h"
#include "config/ConfigSystem.h"
#include "config/QuarnConfigManager.h"

namespace {

void BM_LoadAllTablesAndIndices(benchmark::State& state) {
    std::size_t rows = 0;
    for (auto _ : state) {
        ResetConfigForTests();
        ConfigSystem system;
        system.RegisterEvents();
        const QuarnConfig::Tables& tables = QuarnConfigManager::GetInst().GetTables();
        rows = tables.TbLevel().DataList().size() + tables.TbSkill().DataList().size();
        benchmark::DoNotOptimize(system.mValidSkillPoints.data());
    }
    state.counters["level_and_skill_rows"] = static_cast<double>(rows);
    ResetConfigForTests();
}
BENCHMARK(BM_LoadAllTablesAndIndices)->Unit(benchmark::kMillisecond);

template <typename T>
void BM_FirstUseOfCfgType(benchmark::State& state) {
    std::size_t records = 0;
    for (auto _ : state) {
        ConfigManager::ResetForTests();
        records = ConfigManager::GetCfgGroup<T>().size();
        benchmark::DoNotOptimize(records);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(records));
    ConfigManager::ResetForTests();
}
BENCHMARK(BM_FirstUseOfCfgType<CfgSkill>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstUseOfCfgType<CfgEquip>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstUseOfCfgType<CfgGift>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstUseOfCfgType<CfgStore>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstUseOfCfgType<CfgBless>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstUseOfCfgType<CfgBattleEvent>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstUseOfCfgType<CfgBattleEventOption>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstUseOfCfgType<CfgGenealogy>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstUseOfCfgType<CfgGenerateName>)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
