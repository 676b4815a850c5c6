// Layout passes, the drawing list and hit-testing over a UI tree of about 2,000 nodes: a canvas
// with 20 panels (vertical groups fitted to their rows), 10 rows each (horizontal groups) and 9
// cells per row, alternating images and labels. The steady-frame cases run whole headless
// frames through the frame driver; "allocations" counts calls of operator new per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/PlatformReset.h"
#include "platform/PlatformTypes.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/UIRuntime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/VerticalLayoutGroup.h"

// The counting operator new below hands out malloc's memory and its delete frees it; GCC sees
// free() meet new and warns across the inlined pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// Goes up for the whole program, so a reader takes the difference of two readings around the code
// it measures.
std::atomic<long> gAllocations{0};

// The array form is not replaced, but the standard one calls this operator, so array allocations
// are counted as well.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace platform;

// One canvas, 20 panels, 20 * 10 = 200 rows and 200 * 9 = 1,800 cells make 2,021 nodes.
constexpr int kPanels = 20;
constexpr int kRows = 10;
constexpr int kCells = 9;

// Resets the platform before building, so a benchmark does not depend on what the one before it
// left. Returns the number of nodes, canvas included; the callers reset again when they are done
// with the tree.
int BuildTree() {
    ResetPlatformForTests();
    RegisterPlatformTypes();
    UIRuntime::Start();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    int nodes = 1;
    for (int p = 0; p < kPanels; ++p) {
        GameObject* panel = GameObject::CreateUI("Panel" + std::to_string(p), canvas);
        RectTransform* r = panel->GetRectTransform();
        // Four columns 250 apart from x = -375 to 375, and five rows 380 apart from y = -760 to
        // 760.
        r->SetAnchoredPosition(
            {static_cast<float>((p % 4) * 250 - 375), static_cast<float>((p / 4) * 380 - 760)});
        // The height of 10 is only a start: the fitter below sets it from the preferred height of
        // the rows.
        r->SetSizeDelta({240, 10});
        panel->AddComponent<Image>();
        auto* column = panel->AddComponent<VerticalLayoutGroup>();
        column->SetSpacing(2);
        column->SetChildControlWidth(true);
        column->SetChildControlHeight(true);
        column->SetChildForceExpandHeight(false);
        panel->AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        ++nodes;
        for (int row = 0; row < kRows; ++row) {
            GameObject* line = GameObject::CreateUI("Row", panel);
            auto* h = line->AddComponent<HorizontalLayoutGroup>();
            h->SetChildControlWidth(true);
            h->SetChildControlHeight(true);
            ++nodes;
            for (int c = 0; c < kCells; ++c) {
                GameObject* cell = GameObject::CreateUI(std::to_string(c), line);
                // Cells 0, 2, 4, 6 and 8 are images and the other four are labels: 1,000 images
                // and 800 labels in all, besides the 20 panel images. The images have no sprite,
                // so a LayoutElement gives them their preferred height.
                if (c % 2 == 0) {
                    cell->AddComponent<Image>();
                    cell->AddComponent<LayoutElement>()->SetPreferredHeight(30);
                } else {
                    Text* t = cell->AddComponent<Text>();
                    t->SetFontSize(20);
                    // Cells 1 and 5 take the Chinese label, cells 3 and 7 the Latin one.
                    t->SetText(c % 4 == 1 ? "攻击" : "Lv.9");
                }
                ++nodes;
            }
        }
    }
    // The first full layout belongs to the setup, so the timed loops start from a tree that is
    // laid out.
    Canvas::ForceUpdateCanvases();
    return nodes;
}

constexpr float kFrame = 1.0f / 60.0f;

// Relies on the canvas being the first root of the scene, so BuildTree must have run.
RectTransform& CanvasRect() { return *Scene::Roots().front()->GetRectTransform(); }

// The full pass: the whole tree marked (its root canvas), then the canvas update.
void BM_LayoutAndCanvasUpdate(benchmark::State& state) {
    int nodes = BuildTree();
    for (auto _ : state) {
        // Marked again in each iteration, so that each update has the whole layout to do.
        LayoutRebuilder::MarkLayoutForRebuild(CanvasRect());
        Canvas::ForceUpdateCanvases();
    }
    state.counters["nodes"] = nodes;
    ResetPlatformForTests();
}
BENCHMARK(BM_LayoutAndCanvasUpdate);

// Runs four frames untimed, so that work left over from building the tree does not land in the
// measured frames.
void Settle() {
    for (int i = 0; i < 4; ++i) FrameDriver::Step(kFrame);
}

// The cost of a frame in which nothing changes, to set against BM_SteadyFrameOneText, which
// changes a single label on the same tree.
void BM_SteadyFrameUnchanged(benchmark::State& state) {
    int nodes = BuildTree();
    Settle();
    long before = gAllocations.load();
    for (auto _ : state) FrameDriver::Step(kFrame);
    // kAvgIterations divides the total by the iterations: 300 allocations over 100 frames show as
    // 3.
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
    state.counters["nodes"] = nodes;
    ResetPlatformForTests();
}
BENCHMARK(BM_SteadyFrameUnchanged);

void BM_SteadyFrameOneText(benchmark::State& state) {
    int nodes = BuildTree();
    Settle();
    // The cell must be an odd one, as only those carry a Text. Cell 3 starts as "Lv.9", so the
    // first iteration already changes it.
    Text* label = Scene::Roots().front()->Find("Panel7/Row/3")->GetComponent<Text>();
    bool flip = false;
    for (auto _ : state) {
        // The two texts take turns, so each SetText brings a text that differs from the one
        // before, in length too.
        flip = !flip;
        label->SetText(flip ? "攻击力" : "攻击");
        FrameDriver::Step(kFrame);
    }
    state.counters["nodes"] = nodes;
    ResetPlatformForTests();
}
BENCHMARK(BM_SteadyFrameOneText);

void BM_GetComponentCanvas(benchmark::State& state) {
    ResetPlatformForTests();
    RegisterPlatformTypes();
    GameObject* node = GameObject::CreateUI("Node");
    node->AddComponent<Image>();
    node->AddComponent<LayoutElement>();
    node->AddComponent<VerticalLayoutGroup>();
    // The canvas is added last, behind three other components, so the lookup has others on the
    // node to tell it from.
    node->AddComponent<Canvas>();
    for (auto _ : state) {
        // Makes the compiler treat the pointer as possibly changed, so it cannot do the lookup
        // once and reuse the answer.
        benchmark::DoNotOptimize(node);
        benchmark::DoNotOptimize(node->GetComponent<Canvas>());
    }
    ResetPlatformForTests();
}
BENCHMARK(BM_GetComponentCanvas);

void BM_DrawList(benchmark::State& state) {
    int nodes = BuildTree();
    // Kept outside the loop so that its storage can serve the next iteration. After the loop it
    // holds the last list, whose size becomes the "graphics" counter.
    std::vector<UIDrawItem> items;
    for (auto _ : state) {
        UIDrawList::Build(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["nodes"] = nodes;
    state.counters["graphics"] = static_cast<double>(items.size());
    ResetPlatformForTests();
}
BENCHMARK(BM_DrawList);

void BM_HitTest(benchmark::State& state) {
    int nodes = BuildTree();
    std::vector<RaycastResult> results;
    float x = 0;
    for (auto _ : state) {
        results.clear();
        // Moves the point along a diagonal in steps of 37, so that the hits do not all fall on one
        // cell. x goes 37, 74 and so on up to 1036, then back to 0, which makes 29 different
        // points from (40, 200) to (1076, 1236).
        x = x > 1000 ? 0 : x + 37;
        EventSystem::RaycastAll({40 + x, 200 + x}, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["nodes"] = nodes;
    ResetPlatformForTests();
}
BENCHMARK(BM_HitTest);

// Walks the same points as BM_HitTest but asks RaycastEveryTarget, so the two times can be
// compared directly.
void BM_HitTestAllNodes(benchmark::State& state) {
    int nodes = BuildTree();
    std::vector<RaycastResult> results;
    float x = 0;
    for (auto _ : state) {
        results.clear();
        x = x > 1000 ? 0 : x + 37;
        EventSystem::RaycastEveryTarget({40 + x, 200 + x}, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["nodes"] = nodes;
    ResetPlatformForTests();
}
BENCHMARK(BM_HitTestAllNodes);

void BM_TapThroughTheEventSystem(benchmark::State& state) {
    int nodes = BuildTree();
    for (auto _ : state) {
        // Press and release form a pair at one point, so no iteration leaves a press open for the
        // next. No frame is stepped between them.
        EventSystem::InjectPress({300, 400});
        EventSystem::InjectRelease({300, 400});
    }
    state.counters["nodes"] = nodes;
    ResetPlatformForTests();
}
BENCHMARK(BM_TapThroughTheEventSystem);

}  // namespace

BENCHMARK_MAIN();
