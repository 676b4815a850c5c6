// A frame of the battle screen mid-fight, in a window on a private X server of the window tests'
// 720 x 1280 screen (so a 540 x 960 window), drawn by SDL's accelerated renderer (OpenGL; Mesa's
// llvmpipe without a GPU) with vsync off: the walking backdrop, the hero, five monsters, the HUD,
// ten floating numbers and the cells' effects, over the shipped templates and art. One iteration
// measures 600 frames after 60 warm-up frames; counters: logic_ms (the frame's step, mean), draw_ms
// (clear, draw and present, mean), total_p95_ms. The label names SDL's renderer and GL_RENDERER.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleReset.h"
#include "battle/DamageInfo.h"
#include "battle/IUnit.h"
#include "config/ConfigReset.h"
#include "config/ConfigSystem.h"
#include "core/AssetSystem.h"
#include "core/CoreTypes.h"
#include "core/Global.h"
#include "core/Observable.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "data/RoleInterface.h"
#include "data/ServerSaver.h"
#include "platform/PlatformTypes.h"
#include "platform/backdrop/WorldSpeedController.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/ItemDatabase.h"
#include "platform/packages/AssetPackages.h"
#include "platform/packages/HostPlayModeParameters.h"
#include "platform/saves/SaveCache.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/MeasurerScope.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/TtfTextMeasurer.h"
#include "platform/sdl/VideoSession.h"
#include "platform/tween/UIRuntime.h"
#include "run/BattleSystem.h"
#include "run/cards/CardWorldTypes.h"
#include "screens/battle/BattleScreenTypes.h"
#include "screens/battle/UIBattleHudView.h"
#include "screens/battle/UIBattlePanel.h"
#include "screens/battle/UICellItem.h"
#include "screens/meta/MetaScreenTypes.h"
#include "testing/ScopedEnv.h"
#include "testing/XvfbServer.h"
#include "ui/UIReset.h"
#include "ui/UISystem.h"
#include "ui/UITypes.h"

namespace {

using Clock = std::chrono::steady_clock;

// Converts to a double count of milliseconds, so fractions survive: 2,500,000 ns gives 2.5 rather
// than 2.
double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The game's stores as the battle screen needs them, and a new hero at level 1 of 10.
struct BattleWorld {
    // The stores are process-wide, so they are reset before anything is built on them. The types
    // are registered before the panel is opened by the caller, and the Global pointers are aimed
    // at objects this struct owns, which makes them valid only while it lives.
    BattleWorld() {
        ResetUIForTests();
        ResetConfigForTests();
        ResetDataForTests();
        ResetBattleForTests();
        platform::RegisterPlatformTypes();
        RegisterCoreTypes();
        RegisterUITypes();
        platform::UIRuntime::Start();
        platform::GameObject::Create("Observable")->AddComponent<Observable>();
        // The saver is handed a pointer to a member, so saveCache has to outlive every save made
        // through it, including the tutorial flag stored further down.
        Server::ServerSaver::GetInst().SetSaveSettings(&saveCache);
        platform::AssetPackages::InitializeAsync(platform::HostPlayModeParameters{});
        Global::AssetSys = &assets;
        RegisterCardWorldTypes();
        RegisterMetaScreenTypes();
        RegisterBattleScreenTypes();
        cfg = std::make_unique<ConfigSystem>();
        cfg->RegisterEvents();
        Global::Cfg = cfg.get();
        ui = std::make_unique<UISystem>();
        Global::UI = ui.get();
        platform::InventoryRegistry::CreateInventories(
            platform::ItemDatabase::Load("TextAsset/Inventory/ItemDatabase"));
        auto hero = RoleInterface::InitCreateRole(1);
        hero->Level = 1;
        // A million hit points keep the hero far from death over the 810 frames a run steps (150
        // to enter the fight, 60 of warm-up, 600 measured), 13.5 s of game time.
        hero->HpMax = 1000000;
        hero->Hp = 1000000;
        RoleInterface::NewRole(hero);
        Server::DataMgr::SetValue<Server::Role>(3, RoleInterface::InitManualCreateRole(1));
        Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::Rank, 1);
        Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::RankNum, 10);
        Server::ServerSaver::GetInst().Save<bool>(UIBattlePanel::kTutorialStage, true);
        battle = std::make_unique<BattleSystem>();
        Global::BattleSys = battle.get();
    }
    // Teardown runs against the order of construction. The panel closes while the UI and battle
    // systems both still exist, the battlefield is cleared before its system goes, and each Global
    // pointer is nulled before the object behind it is destroyed. The resets then mirror the
    // constructor's, battle first and UI last.
    ~BattleWorld() {
        ui->ClosePanel(UIPanelType::Battle, true);
        battle->ClearBattlefield();
        Global::BattleSys = nullptr;
        battle.reset();
        Global::UI = nullptr;
        ui.reset();
        Global::Cfg = nullptr;
        Global::AssetSys = nullptr;
        ResetBattleForTests();
        ResetDataForTests();
        ResetConfigForTests();
        ResetUIForTests();
    }

    // Members are destroyed in reverse order, so cfg, which the destructor body leaves alone, goes
    // before the assets and the save cache.
    platform::SaveCache saveCache;
    AssetSystem assets;
    std::unique_ptr<ConfigSystem> cfg;
    std::unique_ptr<UISystem> ui;
    std::unique_ptr<BattleSystem> battle;
};

// The order of the locals carries the set-up: server, environment, video session, then window,
// renderer and world, each built on the ones before it and destroyed ahead of them. A stage that
// is not available skips the benchmark with an error and returns before the timing loop is
// entered.
void BM_BattleFrameWindow(benchmark::State& state) {
    XvfbServer xvfb;
    if (!xvfb.Ok()) {
        state.SkipWithError("Xvfb is not available");
        return;
    }
    // A list never relocates its elements as it grows, so the entries need be neither copied nor
    // moved. They are all in place before the video session starts, since SDL reads these
    // variables when it initialises.
    std::list<ScopedEnv> env;
    env.emplace_back("DISPLAY", xvfb.Display().c_str());
    env.emplace_back("WAYLAND_DISPLAY", nullptr);
    env.emplace_back("SDL_RENDER_DRIVER", nullptr);
    env.emplace_back("LP_NUM_THREADS", nullptr);
    env.emplace_back("SDL_AUDIODRIVER", "dummy");
    platform::sdl::VideoSession video;
    if (!video.Ok()) {
        state.SkipWithError("no video");
        return;
    }
    {
        // The inner scope makes the window, fonts, renderer and world go away while the video
        // session is still open.
        platform::sdl::GameWindow window;
        if (!window.Open("battle frame bench", false)) {
            state.SkipWithError("no window");
            return;
        }
        auto fonts = std::make_shared<platform::sdl::FontCache>();
        auto measurer = std::make_shared<platform::sdl::TtfTextMeasurer>(fonts);
        platform::sdl::MeasurerScope scope(measurer);
        platform::sdl::SceneRenderer scene(window.Renderer(), fonts, measurer);
        // Declared last of the group, so the world is torn down while the measurer scope, renderer
        // and window still exist.
        BattleWorld world;
        world.ui->OpenPanel(UIPanelType::Battle);
        auto* panel = dynamic_cast<UIBattlePanel*>(world.ui->GetPanel(UIPanelType::Battle));
        constexpr float kStep = 1.0f / 60.0f;
        // 150 steps of 1/60 s are 2.5 s of game time.
        for (int i = 0; i < 150; ++i)
            platform::FrameDriver::Step(kStep);  // into the fight
        // Everybody stands (nobody dies) but shows effects; the numbers keep coming.
        std::vector<UICellItem*> cells;
        for (CampType camp : {CampType::Player, CampType::Enemy}) {
            for (int i = 0; i < 5; ++i) {
                // Slots that are empty or hidden are passed over, so cells ends up holding just
                // the figures on show, ten at most.
                UICellItem* cell = panel->Cell(camp, i);
                if (cell == nullptr || !cell->IsShowCell())
                    continue;
                panel->SetAttackBehavior(camp, i, true);
                IUnit* unit = world.battle->FindUnit(camp, i);
                panel->SetBuffEffectState(unit, "Fire", true);
                panel->SetEffectState(unit, "Prefab/Effect/Shield/Shield_Normal", true);
                cells.push_back(cell);
            }
        }
        // The backdrop walks on behind the fight, its costliest state: every layer scrolls.
        if (platform::GameObject* backdrop = panel->GetGameObject()->Find("BattleScene")) {
            if (auto* speed = backdrop->GetComponent<platform::WorldSpeedController>()) {
                speed->SetSpeed(5.0f);
                speed->SetAcceleration(0.0f);
            }
        }
        int frame = 0;
        // Tops the HUD up to ten playing numbers; the loop ends because Show raises Playing().
        // Despite its name, frame counts numbers shown, not frames, and drives their variety: at
        // 901 the damage is 100 + 1 = 101, no crit, and with six cells it goes to cell 1. The
        // check for empty cells also keeps the modulo from dividing by zero.
        auto spawnNumbers = [&] {
            // One number every 4.5 frames lives 45 frames: ten at a time.
            while (panel->HudView()->Playing() < 10 && !cells.empty()) {
                DamageInfo info;
                info.Damage = 100 + frame % 900;
                info.isCrit = frame % 3 == 0;
                UICellItem* cell = cells[static_cast<size_t>(frame) % cells.size()];
                panel->HudView()->Show(info, &cell->gameObject.Get()->GetTransform()).Forget();
                ++frame;
            }
        };
        // Draining window events stays outside both timings, while spawning numbers counts as
        // logic. The step is a fixed 1/60 s however long the frame really took, so a slow machine
        // simulates the same fight.
        auto oneFrame = [&](double& logic, double& draw) {
            video.DrainEvents();
            const auto t0 = Clock::now();
            spawnNumbers();
            platform::FrameDriver::Step(kStep);
            const auto t1 = Clock::now();
            window.BeginFrame();
            scene.Draw();
            window.Present();
            const auto t2 = Clock::now();
            logic = Ms(t1 - t0);
            draw = Ms(t2 - t1);
        };
        const std::string label = platform::sdl::VideoSession::RendererLabel(window);
        for (auto _ : state) {
            double logic = 0, draw = 0;
            // Warm-up frames write the same two variables, but their times are never added to the
            // sums.
            for (int i = 0; i < 60; ++i)
                oneFrame(logic, draw);
            std::vector<double> totals;
            double logicSum = 0, drawSum = 0;
            constexpr int kFrames = 600;
            for (int i = 0; i < kFrames; ++i) {
                oneFrame(logic, draw);
                logicSum += logic;
                drawSum += draw;
                totals.push_back(logic + draw);
            }
            std::sort(totals.begin(), totals.end());
            state.counters["logic_ms"] = logicSum / kFrames;
            state.counters["draw_ms"] = drawSum / kFrames;
            // The product is taken before the division, as 95 / 100 alone would be 0 in integers.
            // 600 * 95 / 100 gives index 570 of the sorted totals, leaving 29 frames after it.
            state.counters["total_p95_ms"] = totals[static_cast<size_t>(kFrames * 95 / 100)];
        }
        state.SetLabel(label);
    }
}
// One iteration is a whole run, and the time the library reports for it covers the 60 warm-up
// frames too; the per-frame figures are in the counters, which a further iteration would
// overwrite.
BENCHMARK(BM_BattleFrameWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
