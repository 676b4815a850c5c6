// Headless frames of a walking backdrop on a canvas: the world-speed controller, four image
// layers with their copies, a scrolling sky texture and two scenery spawners whose pools have
// filled. "allocations" counts calls of operator new per frame once the pools are warm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/PlatformReset.h"
#include "platform/PlatformTypes.h"
#include "platform/backdrop/ScenerySpawner.h"
#include "platform/backdrop/ScrollingImageLayer.h"
#include "platform/backdrop/ScrollingTextureLayer.h"
#include "platform/backdrop/WorldSpeedController.h"
#include "platform/base/Color.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/scene/ObjectPooler.h"
#include "platform/tween/UIRuntime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

// The counting operator new below hands out malloc's memory and its delete frees it; GCC sees
// free() meet new and warns across the inlined pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

std::atomic<long> gAllocations{0};

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60.0f;

constexpr const char* kPiece = R"({
    "name": "Piece",
    "rect": { "sizeDelta": [60, 40] },
    "components": [
        { "type": "Image", "color": "#446644" },
        { "type": "ScrollingObject", "speed": 40, "direction": [-1, 0, 0] }
    ]
})";

void BuildBackdrop() {
    ResetPlatformForTests();
    RegisterPlatformTypes();
    UIRuntime::Start();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->GetRectTransform()->SetSizeDelta({1080.0f, 1920.0f});
    GameObject* scene = GameObject::CreateUI("BattleScene", canvas);
    scene->GetRectTransform()->SetSizeDelta({1080.0f, 1920.0f});
    auto* world = scene->AddComponent<WorldSpeedController>();
    world->SetMaxSpeed(10.0f);
    world->SetSpeed(5.0f);

    GameObject* sky = GameObject::CreateUI("Sky", scene);
    sky->GetRectTransform()->SetSizeDelta({1080.0f, 900.0f});
    sky->AddComponent<RawImage>();
    sky->AddComponent<ScrollingTextureLayer>()->SetSpeed(0.01f);

    const float speeds[] = {4.0f, 10.0f, 24.0f, 60.0f};
    for (int i = 0; i < 4; ++i) {
        GameObject* layer = GameObject::CreateUI("Layer" + std::to_string(i), scene);
        GameObject* tile = GameObject::CreateUI("Tile", layer);
        tile->GetRectTransform()->SetSizeDelta({1080.0f, 300.0f});
        tile->AddComponent<Image>()->SetColor(Color(0.2f, 0.3f + 0.1f * i, 0.2f, 1.0f));
        layer->AddComponent<ScrollingImageLayer>()->SetSpeed(speeds[i]);
    }
    for (int i = 0; i < 2; ++i) {
        GameObject* node = GameObject::CreateUI("Spawner" + std::to_string(i), scene);
        node->AddComponent<ObjectPooler>()->AddTemplate("piece",
                                                        NodeTemplate::Parse(kPiece, "piece"));
        auto* spawner = node->AddComponent<ScenerySpawner>();
        spawner->SetPool("piece");
        spawner->SetInterval(2.0f + i);
        spawner->SetSpawnPosition({640.0f, -300.0f * i, 0.0f});
        spawner->SetBounds(Rect(-700.0f, -1000.0f, 1400.0f, 2000.0f));
        spawner->SetSizeRange(0.6f, 1.4f);
        spawner->SetRotationRange(-15.0f, 15.0f);
    }
    // Long enough for every pool to hold all the pieces a walk keeps out at once.
    for (int f = 0; f < 60 * 30; ++f) FrameDriver::Step(kFrame);
}

void BM_BackdropWalkingFrame(benchmark::State& state) {
    BuildBackdrop();
    long before = gAllocations.load();
    for (auto _ : state) FrameDriver::Step(kFrame);
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
    ResetPlatformForTests();
}
BENCHMARK(BM_BackdropWalkingFrame);

}  // namespace

BENCHMARK_MAIN();
