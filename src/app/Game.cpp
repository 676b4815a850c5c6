#include "app/Game.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>

#include "core/CoreTypes.h"
#include "core/Observable.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PlatformTypes.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/UIRuntime.h"

namespace {

std::atomic<bool> gInterrupted{false};

void OnSignal(int) { gInterrupted = true; }

bool StartPlatform(const CommandLine& options) {
    if (options.assets) platform::Paths::SetAssetRoot(*options.assets);
    if (options.dataDir) platform::Paths::SetDataDir(*options.dataDir);
    std::error_code ec;
    if (!std::filesystem::is_directory(platform::Paths::AssetRoot(), ec)) {
        platform::Log::Error("start-up: the asset root " + platform::Paths::AssetRoot().string() +
                             " is not a folder");
        return false;
    }
    if (options.seed) platform::Random::InitState(*options.seed);
    platform::PlayerPrefs::Open(platform::PlayerPrefs::DefaultFile());
    return true;
}

}  // namespace

void BuildFirstScene() {
    platform::RegisterPlatformTypes();
    platform::UIRuntime::Start();
    RegisterCoreTypes();
    platform::GameObject* clock = platform::GameObject::Create("Observable");
    clock->AddComponent<Observable>();
    platform::Scene::DontDestroyOnLoad(clock);
}

int RunGame(const CommandLine& options) {
    if (!StartPlatform(options)) return 1;
    BuildFirstScene();
    platform::Log::Info("kelvaro: running headless");

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Bounded runs go as fast as they can; open-ended ones keep real time.
    const bool paced = !options.frames.has_value();
    const auto step = std::chrono::duration<double>(options.dt);
    auto next = std::chrono::steady_clock::now();
    for (int64_t frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (gInterrupted || platform::FrameDriver::QuitRequested()) break;
        platform::FrameDriver::Step(options.dt);
        if (paced) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
            std::this_thread::sleep_until(next);
        }
    }
    platform::FrameDriver::NotifyQuit();
    platform::Scene::DestroyAll();
    return 0;
}
