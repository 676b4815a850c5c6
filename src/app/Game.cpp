#include "app/Game.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "app/GameStateSource.h"
#include "app/GiftPathSource.h"
#include "app/InventoryStartUp.h"
#include "app/StartFailureScreen.h"
#include "app/StartUp.h"
#include "app/autoplay/AutoplayDriver.h"
#include "app/autoplay/AutoplayInput.h"
#include "app/autoplay/SaveLog.h"
#include "app/autoplay/WindowAutoplay.h"
#include "core/App.h"
#include "core/AssetSystem.h"
#include "core/CoreTypes.h"
#include "core/GameObjectPool.h"
#include "core/Global.h"
#include "core/Observable.h"
#include "core/SoundManager.h"
#include "data/EasySaveSystem.h"
#include "platform/PlatformTypes.h"
#include "platform/agents/AgentRuntime.h"
#include "platform/assets/Settings.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/PlayerPrefs.h"
#include "platform/base/Random.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/sdl/WindowLoop.h"
#include "platform/tasks/BackgroundWork.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tween/UIRuntime.h"
#include "run/BattleSystem.h"
#include "run/CardAgentBrain.h"
#include "run/cards/CardWorldTypes.h"
#include "screens/battle/BattleScreenTypes.h"
#include "screens/meta/MetaScreenTypes.h"
#include "ui/UITypes.h"

#ifdef KELVARO_DEBUG_TOOLS
#include "screens/debug/BattleDebugWindow.h"
#endif

namespace {

std::atomic<bool> gInterrupted{false};

void OnSignal(int) { gInterrupted = true; }

// The screenshot's screen: the portrait design size.
constexpr int kScreenshotWidth = 1080;
constexpr int kScreenshotHeight = 1920;

bool StartPlatform(const CommandLine& options) {
    if (options.assets) platform::Paths::SetAssetRoot(*options.assets);
    if (options.dataDir) platform::Paths::SetDataDir(*options.dataDir);
    std::error_code ec;
    if (!std::filesystem::is_directory(platform::Paths::AssetRoot(), ec)) {
        platform::Log::Error("start-up: the asset root " + platform::Paths::AssetRoot().string() +
                             " is not a folder");
        return false;
    }
    // Every save would be lost in a folder that cannot be written: say so before anything starts.
    const std::string dataProblem =
        platform::FileSystem::CheckWritableFolder(platform::Paths::DataDir());
    if (!dataProblem.empty()) {
        platform::Log::Error("start-up: the data folder " + platform::Paths::DataDir().string() +
                             " cannot be used: " + dataProblem);
        return false;
    }
    if (options.seed) platform::Random::InitState(*options.seed);
    if (options.updateServer) {
        platform::Settings::SetOverride(AssetSystem::kUpdateServerSetting, *options.updateServer);
    }
    platform::PlayerPrefs::Open(platform::PlayerPrefs::DefaultFile());
    return true;
}

// The frame loop without a window. Bounded runs go as fast as they can; open-ended ones keep
// real time.
void RunHeadless(const CommandLine& options, const std::function<bool()>& afterFrame) {
    platform::Log::Info("kelvaro: running headless");
    gInterrupted = false;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // The scripted player is a bounded run too: it ends by itself, as fast as it can.
    const bool paced = !options.frames.has_value() && !options.autoplay.enabled;
    const auto step = std::chrono::duration<double>(options.dt);
    auto next = std::chrono::steady_clock::now();
    for (int64_t frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (gInterrupted || platform::FrameDriver::QuitRequested()) break;
        platform::FrameDriver::Step(options.dt);
        if (!afterFrame()) break;
        if (paced) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
            std::this_thread::sleep_until(next);
        }
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

// False when no window could be opened; nothing ran then. The scripted player, when there is
// one, runs the loop its way (WindowAutoplay.h).
bool RunWindowed(const CommandLine& options, const std::function<bool()>& afterFrame,
                 AutoplayDriver* autoplay) {
    platform::sdl::WindowLoopSettings settings;
    settings.frames = options.frames;
    settings.dt = options.dt;
    std::optional<WindowAutoplay> scripted;
    if (autoplay != nullptr) scripted.emplace(options, *autoplay, settings);
    if (platform::sdl::WindowLoop::Run(settings, afterFrame)) return true;
    platform::Log::Warning("kelvaro: no window could be opened; running headless");
    return false;
}

// The frames at the fixed step on the default portrait screen, then the last one drawn in
// software into the file. A frame that cannot be drawn or written exits 1.
void RunScreenshot(const CommandLine& options, const std::function<bool()>& afterFrame,
                   int& exitCode) {
    platform::sdl::SoftwareFrame frame(kScreenshotWidth, kScreenshotHeight);
    if (!frame.IsOpen()) {
        exitCode = 1;
        return;
    }
    for (int64_t i = 0; i < *options.frames; ++i) {
        if (platform::FrameDriver::QuitRequested()) break;
        platform::FrameDriver::Step(options.dt);
        if (!afterFrame()) return;
    }
    frame.Draw();
    if (!frame.SavePng(*options.screenshot)) {
        exitCode = 1;
        return;
    }
    platform::Log::Info("kelvaro: frame " + std::to_string(platform::Time::FrameCount()) +
                        " drawn into " + options.screenshot->string());
}

}  // namespace

void RegisterGameTypes() {
    platform::RegisterPlatformTypes();
    RegisterCoreTypes();
    RegisterUITypes();
    RegisterCardWorldTypes();
    RegisterBattleScreenTypes();
    RegisterMetaScreenTypes();
}

void BuildFirstScene(StartUpList startUpList) {
    RegisterGameTypes();
    platform::UIRuntime::Start();
    StartInventories();
    platform::GameObject* clock = platform::GameObject::Create("Observable");
    clock->AddComponent<Observable>();
    platform::Scene::DontDestroyOnLoad(clock);

    // The scene-object pool's inactive root and the sound manager, which hears through its own
    // listener; both last for the whole run.
    platform::GameObject* pool = platform::GameObject::Create("GameObjectPool");
    pool->AddComponent<GameObjectPool>();
    platform::Scene::DontDestroyOnLoad(pool);
    platform::GameObject* sound = platform::GameObject::Create("SoundManager");
    sound->SetActive(false);  // its settings are in place before it wakes
    sound->AddComponent<platform::AudioListener>();
    sound->AddComponent<SoundManager>()->useSameSM = true;
    sound->SetActive(true);

    // The run director, kept for the whole run; adding it begins its episode, so the main menu
    // finds its instance.
    platform::GameObject* director = platform::GameObject::Create("CardAgentBrain");
    platform::Scene::DontDestroyOnLoad(director);
    platform::AgentRuntime::Add(director->AddComponent<CardAgentBrain>());

#ifdef KELVARO_DEBUG_TOOLS
    platform::GameObject* debug = platform::GameObject::Create("BattleDebugWindow");
    platform::Scene::DontDestroyOnLoad(debug);
    debug->AddComponent<BattleDebugWindow>();
#endif

    Global::SetStartUpList(std::move(startUpList));
    platform::GameObject::Create("App")->AddComponent<App>();
}

int RunGame(const CommandLine& options) {
    GameStateSource::Install();
    GiftPathSource::Install();
    return RunGame(options, MakeStartUpList());
}

int RunGame(const CommandLine& givenOptions, StartUpList startUpList) {
    CommandLine options = givenOptions;
    std::filesystem::path autoplayDataDir;
    if (options.autoplay.enabled) autoplayDataDir = AutoplayDriver::PrepareStart(options);
    // The scripted player's lines are its standard output, for scripts to compare; what the
    // game itself writes to the console (the event system's "fire event:" trace) goes to
    // standard error while it plays.
    std::streambuf* const consoleOut = std::cout.rdbuf();
    if (options.autoplay.enabled) std::cout.rdbuf(std::cerr.rdbuf());
    struct ConsoleBack {
        std::streambuf* out;
        ~ConsoleBack() { std::cout.rdbuf(out); }
    } consoleBack{consoleOut};
    // A folder removed at the exit outlives no power cut: its writes keep their steps and order
    // (a killed autoplay still leaves whole files) but wait for no disk.
    if (!autoplayDataDir.empty()) platform::FileSystem::SetFlushToDisk(false);
    if (!StartPlatform(options)) return 1;
    BuildFirstScene(std::move(startUpList));
    std::unique_ptr<AutoplayDriver> autoplay;
    // Heard on the save writer's thread; the driver learns of the saves after the frame.
    std::shared_ptr<SaveLog> saveLog;
    if (options.autoplay.enabled) {
        autoplay = std::make_unique<AutoplayDriver>(options, AutoplayInput::Headless());
        saveLog = std::make_shared<SaveLog>(options.autoplay.saveLog);
        GameSystem::EasySaveSystem::SetObserver(saveLog);
    }

    int exitCode = 0;
    bool inWindow = false;
    bool failureShown = false;
    // After every frame: a failed start-up ends the run with exit code 1. In a window it first
    // shows what failed, until the player closes the window or presses a key. The scripted
    // player, when there is one, acts after the frame and may end the run.
    auto afterFrame = [&exitCode, &inWindow, &failureShown, &autoplay, &saveLog]() {
        if (saveLog)
            for (int64_t counter : saveLog->TakeCompleted()) autoplay->OnSaveCompleted(counter);
        if (!Global::StartUpFailed()) return autoplay == nullptr || autoplay->OnFrame();
        if (failureShown) return !platform::Input::AnyKeyDown();
        platform::Log::Error("kelvaro: quitting, the start-up failed in " +
                             Global::StartUpError());
        exitCode = 1;
        if (!inWindow) return false;
        StartFailureScreen::Show(Global::StartUpError());
        failureShown = true;
        return true;
    };

    if (options.screenshot) {
        RunScreenshot(options, afterFrame, exitCode);
    } else {
        // The window closes, the frames run out, or the game asks to quit; without a window
        // the same frames run headless.
        bool ranInWindow = false;
        if (!options.headless && platform::sdl::WindowLoop::DisplayNamed()) {
            inWindow = true;
            if (autoplay) autoplay->SetInput(AutoplayInput::Window());
            ranInWindow = RunWindowed(options, afterFrame, autoplay.get());
            inWindow = false;
        }
        if (!ranInWindow) {
            if (autoplay) autoplay->SetInput(AutoplayInput::Headless());
            RunHeadless(options, afterFrame);
        }
    }
    if (autoplay && exitCode == 0) exitCode = autoplay->Finish();

    platform::FrameDriver::NotifyQuit();
    platform::TaskScheduler::DestroyAll();
    platform::Scene::DestroyAll();
    // A run left open at the exit lets go of its battlefield with the screens, while the
    // inventories it listens to are still there.
    if (Global::BattleSys != nullptr) Global::BattleSys->ClearBattlefield();
    // A request to a slow update server must not hold the exit for its whole time-out.
    platform::BackgroundWork::Shutdown(std::chrono::seconds(2));
    autoplay.reset();
    GameSystem::EasySaveSystem::SetObserver(nullptr);
    if (!autoplayDataDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(autoplayDataDir, ec);
    }
    return exitCode;
}
