// One frame of the clock's timer walk with many live timers, and the object pool's round trip.
#include <benchmark/benchmark.h>

#include "core/BaseComp.h"
#include "core/CoreReset.h"
#include "core/ObjectPool.h"
#include "core/Observable.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"

namespace {

int gFired = 0;
void OnFire() { ++gFired; }

void BM_TimerWalk(benchmark::State& state) {
    ResetCoreForTests();
    platform::GameObject::Create("Observable")->AddComponent<Observable>();
    const int timers = static_cast<int>(state.range(0));
    for (int i = 0; i < timers; ++i) {
        // Periods spread so that a few fire each frame and re-arm.
        Observable::DelayLoop(0.1f + 0.01f * static_cast<float>(i % 50),
                              platform::Delegate<>::Bind<&OnFire>());
    }
    for (auto _ : state) platform::FrameDriver::Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * timers);
    ResetCoreForTests();
}
BENCHMARK(BM_TimerWalk)->Arg(10)->Arg(100)->Arg(1000);

class Item : public BaseComp {};

void BM_ObjectPoolRoundTrip(benchmark::State& state) {
    ResetCoreForTests();
    ObjectPool::Retrieve<Item>(ObjectPool::Get<Item>());
    for (auto _ : state) {
        auto item = ObjectPool::Get<Item>();
        benchmark::DoNotOptimize(item.get());
        ObjectPool::Retrieve<Item>(item);
    }
    ResetCoreForTests();
}
BENCHMARK(BM_ObjectPoolRoundTrip);

}  // namespace

BENCHMARK_MAIN();
