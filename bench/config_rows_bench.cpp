// Reading skill rows, the deepest configuration rows, from a generated table of 10,000 of them:
// once from text (parse and read) and once from an already parsed document (the row readers
// alone). Both report rows per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ParseJson.h"
#include "config/Skill.h"

namespace {

// Used both to generate the table and to work out the reported rates, so the two agree.
constexpr int kRows = 10000;

// The numbers vary with the row: row 7 has the id "skill_7", is_passive 1, rare 1 and slot_point 1
// + 3 = 4. Each row has one trigger and two effects, so the readers also go through nested lists
// and objects.
std::string SkillTableText() {
    std::string text = "[";
    for (int i = 0; i < kRows; ++i) {
        std::string id = "skill_" + std::to_string(i);
        // The separator goes before each row but the first, because JSON allows no comma after the
        // last one.
        if (i > 0)
            text += ",\n";
        text += R"({"id": ")" + id + R"(", "group_skill": [")" + id + R"(_a", ")" + id +
                R"(_b"], "des": "对目标造成火焰伤害并点燃", "is_passive": )" +
                std::to_string(i % 2) + R"(, "cooldown": 1.5, "passive_lifetime": 30,)" +
                R"( "passive_lifecount": 0, "rare": )" + std::to_string(i % 6) +
                R"(, "use_point": true, "slot_point": )" + std::to_string(1 + i % 4) +
                R"(, "slot_weight": 10, "trigger": [)" +
                R"({"trigger": "on_hit", "rate": 50, "condition": "owner.hp>0"}], "effect": [)" +
                R"({"type": "add,Gold", "search_target": {"target": 1, "target_state": "all",)" +
                R"( "count": 1}, "value": "10", "life_time": 0, "time_stackable": false,)" +
                R"( "reset_time_on_add": false, "state_id": "", "state_count": "",)" +
                R"( "max_layer": 0}, {"type": "hit", "search_target": {"target": 2,)" +
                R"( "target_state": "less_hp", "count": 2}, "value": "owner.attack*1.2",)" +
                R"( "life_time": 0.5, "time_stackable": true, "reset_time_on_add": true,)" +
                R"( "state_id": "burn", "state_count": "1", "max_layer": 3}]})";
    }
    text += "]";
    return text;
}

// The caller owns the rows. Both benchmarks hold them in a variable local to the loop body, so
// freeing them is part of the measured time.
std::vector<std::unique_ptr<QuarnConfig::Skill>> ReadRows(const QuarnConfig::JsonNode& root) {
    std::vector<std::unique_ptr<QuarnConfig::Skill>> rows;
    rows.reserve(root.size());
    for (const auto& row : root)
        rows.push_back(QuarnConfig::Skill::DeserializeSkill(row));
    return rows;
}

// Call it after the timing loop, when iterations() is the final count: 20 iterations make 200,000
// rows. kIsRate has the library divide that count by the elapsed time.
void ReportRows(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["rows_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kRows), benchmark::Counter::kIsRate);
}

void BM_ReadSkillRowsFromDocument(benchmark::State& state) {
    // Generated and parsed before the loop, so neither is timed; the iterations share this one
    // document, which ReadRows takes as const.
    const QuarnConfig::JsonNode root = QuarnConfig::ParseJson(SkillTableText());
    for (auto _ : state) {
        auto rows = ReadRows(root);
        benchmark::DoNotOptimize(rows.data());
    }
    ReportRows(state);
}
BENCHMARK(BM_ReadSkillRowsFromDocument)->Unit(benchmark::kMillisecond);

void BM_ParseAndReadSkillTable(benchmark::State& state) {
    const std::string text = SkillTableText();
    for (auto _ : state) {
        // The parsed document is a temporary that lives until ReadRows returns, so its destruction
        // is timed along with the parse.
        auto rows = ReadRows(QuarnConfig::ParseJson(text));
        benchmark::DoNotOptimize(rows.data());
    }
    ReportRows(state);
    // The size is in bytes, not characters, so the Chinese description counts with its encoded
    // length.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseAndReadSkillTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
