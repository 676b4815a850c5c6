// How fast the stats framework carries the game's hottest paths: the shipped normal hit
// ("NormalAttack") from one figure's set onto another's, and a passive trigger's two-set
// condition already compiled. Each reports allocations_per_item, which must stay 0: a fight
// applies these every frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/stats/StatExpression.h"
#include "platform/stats/StatSet.h"

namespace {

// Shared by the operator new replacements and both benchmarks. The benchmarks subtract a reading
// taken just before the timed loop, so what the setup allocates is left out of the result.
std::atomic<long long> gAllocations{0};

}  // namespace

namespace {

// Both forms of operator new come through here. A size of 0 asks malloc for 1 byte, because
// malloc(0) may return null, which would be taken for lack of memory and thrown as bad_alloc.
void* Counted(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

}  // namespace

// These replace the global operators for the whole program. Their memory comes from malloc, so the
// delete forms below must hand it back with free.
void* operator new(std::size_t size) {
    return Counted(size);
}
void* operator new[](std::size_t size) {
    return Counted(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using platform::StatSet;

// The asset must define each stat named here, since the result of Find is used without a null
// test. A set that does not load ends the program.
std::unique_ptr<StatSet> Figure(float attack, float hpMax) {
    auto set = StatSet::FromAsset("Stats/Figure");
    if (set == nullptr)
        std::abort();
    set->Find("Attack")->SetValue(attack);
    set->Find("AttackP")->SetValue(10);
    set->Find("Crit")->SetValue(0.2f);
    set->Find("CritHit")->SetValue(1.5f);
    set->Find("HpDrain")->SetValue(0.05f);
    set->Find("ReduceRate")->SetValue(0.1f);
    set->Find("Defence")->SetValue(2);
    set->Find("HpMax")->SetValue(hpMax);
    set->Find("Hp")->SetValue(hpMax);
    set->Find("Shield")->SetValue(0);
    return set;
}

// Call it after the timed loop, when the iteration count is final: 500 allocations over 1000
// iterations report 0.5.
void Report(benchmark::State& state, long long allocations) {
    state.SetItemsProcessed(state.iterations());
    state.counters["allocations_per_item"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_StatsNormalAttack(benchmark::State& state) {
    auto attacker = Figure(40, 500);
    auto target = Figure(30, 1.0e8f);
    float seen = 0;
    // Both listeners write to a local, so a timed hit also pays for telling its listeners.
    target->AddOnHealthChange([&seen](float value) { seen = value; });
    target->AddOnHealthGetModify([&seen](float delta) { seen += delta; });
    platform::Stat* hp = target->Find("Hp");
    const long long before = gAllocations.load();
    for (auto _ : state) {
        target->AddEffect("NormalAttack", attacker.get());
        // Health is filled up again below a hundredth of its starting 1.0e8, so a long run keeps
        // hitting a figure with plenty left.
        if (hp->Value() < 1.0e6f)
            hp->SetValue(1.0e8f);
    }
    Report(state, gAllocations.load() - before);
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_StatsNormalAttack);

void BM_StatsExpression(benchmark::State& state) {
    auto owner = Figure(40, 500);
    auto other = Figure(30, 800);
    // Fetched before the counter is read, so compiling the text is not counted. With these figures
    // the second half holds: 40*(1+10*0.01) = 44 is above max(2,10) = 10.
    const platform::StatExpression& condition = platform::StatExpression::Get(
        "target:Hp/target:HpMaxReal<0.3 && Attack*(1+AttackP*0.01)>max(target:Defence,10)");
    const long long before = gAllocations.load();
    int met = 0;
    for (auto _ : state) {
        met += condition.IsMet(owner.get(), other.get()) ? 1 : 0;
        // Keeps the compiler from dropping the evaluations as unused.
        benchmark::DoNotOptimize(met);
    }
    Report(state, gAllocations.load() - before);
}
BENCHMARK(BM_StatsExpression);

}  // namespace

BENCHMARK_MAIN();
