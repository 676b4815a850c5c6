// The card table on the frame loop: a full table (15 cards, 5 packages, both zones) with one card
// held and dragged, so the overlap pass compares every collider with the held one each frame;
// and the overlap pass alone.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/PlatformReset.h"
#include "platform/PlatformTypes.h"
#include "platform/colliders/Physics2D.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/tween/UIRuntime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "run/cards/CardWorldManager.h"
#include "run/cards/CardWorldTypes.h"
#include "run/cards/GameCard.h"
#include "run/cards/ICardWorldDataProvider.h"

namespace {

using namespace platform;

// Cards "a" to "e", where "a" composes with everything; one package "p1".
class Provider : public ICardWorldDataProvider {
public:
    GameCardViewData GetCardDataById(const std::string& id) override {
        GameCardViewData d;
        d.id = id;
        d.name = id;
        return d;
    }
    // Composition works when either side is "a" and joins the ids in the order given: "a" with "c"
    // gives "ac", "c" with "a" gives "ca", while "b" with "c" gives nothing. GetCardDataById
    // answers for whatever id it is given, so a composed id has card data too.
    std::optional<std::string> GetCraftCardId(const std::string& l, const std::string& r) override {
        if (l == "a" || r == "a") return l + r;
        return std::nullopt;
    }
    GameCardViewData GetCardPackageById(const std::string& id) override {
        GameCardViewData d;
        d.id = id;
        d.isPackage = true;
        d.packCardIds = std::vector<std::string>{"a", "b"};
        return d;
    }
    // The empty braces make an optional without a value, not one holding an empty list; the two
    // cached getters below do the same.
    std::optional<std::vector<std::string>> GetRandomCardPackageId() override { return {}; }
    bool CanUseForBattle(const std::string&) override { return true; }
    std::optional<std::vector<std::pair<GameCardViewData, Vector3>>> GetCachedPackageCards() override {
        return {};
    }
    std::optional<std::vector<std::pair<GameCardViewData, Vector3>>> GetCachedCardIds() override {
        return {};
    }
    // Matches the 15 cards that Table deals, so change the two together.
    int32_t GetCardCapacity() override { return 15; }
};

// The manager is handed the address of the provider member, so a Table has to stay where it was
// built. The destructor's body resets the platform before the members are destroyed, so the
// provider is still there during the reset.
struct Table {
    Provider provider;
    GameObject* root = nullptr;
    GameCard* held = nullptr;

    Table() {
        ResetPlatformForTests();
        RegisterPlatformTypes();
        UIRuntime::Start();
        RegisterCardWorldTypes();
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        root = NodeTemplate::Instantiate("Prefab/UI/Battle/CardWorld/CardWorldTable", canvas);
        auto* m = root->GetComponent<CardWorldManager>();
        m->SetDataProvider(&provider);
        m->EnableSellArea(true);
        const char* ids[] = {"a", "b", "c", "d", "e"};
        // Three rows of five, in the table root's local space: card 7 is column 2, row 1, so it
        // lies at x = 360 - 360 = 0 and y = 220 - 200 = 20. Card 0, the one held, is an "a" and so
        // composes with the others.
        for (int i = 0; i < 15; ++i) {
            Vector3 at = root->GetTransform().TransformPoint(
                {static_cast<float>((i % 5) * 180 - 360), static_cast<float>((i / 5) * 220 - 200), 0});
            GameCard* card = m->NewCard(ids[i % 5], at, at, true);
            if (i == 0) held = card;
        }
        for (int i = 0; i < 5; ++i) m->NewCardPackageWithOffset("p1", {static_cast<float>(i * 60), 0, 0});
        // Half a second of game time passes before the press, whose position is read only
        // afterwards, from where the held card is by then.
        for (int i = 0; i < 30; ++i) FrameDriver::Step(1.0f / 60.0f);
        EventSystem::InjectPress(held->GetTransform().Position().XY());
        FrameDriver::Step(1.0f / 60.0f);
    }
    // The release needs the held card's position, so it must come before the reset.
    ~Table() {
        EventSystem::InjectRelease(held->GetTransform().Position().XY());
        ResetPlatformForTests();
    }
};

void BM_CardTableFrameWhileDragging(benchmark::State& state) {
    Table table;
    const Vector2 start = table.held->GetTransform().Position().XY();
    // Offsets are taken from the fixed start, so they don't add up: x runs from -480 to 472 by 8 a
    // frame, then begins again at -480 after 120 frames.
    int step = 0;
    for (auto _ : state) {
        // Back and forth across the table, over other cards.
        const float x = static_cast<float>((step++ % 120) - 60) * 8.0f;
        EventSystem::InjectMove(start + Vector2{x, 0});
        FrameDriver::Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_CardTableFrameWhileDragging);

void BM_OverlapPass(benchmark::State& state) {
    Table table;
    // No move or frame step comes between passes, so this times the pass without the rest of the
    // frame.
    for (auto _ : state) Physics2D::Simulate();
    state.counters["colliders"] = static_cast<double>(Physics2D::ColliderCount());
}
BENCHMARK(BM_OverlapPass);

}  // namespace

BENCHMARK_MAIN();
