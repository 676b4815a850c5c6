#include "platform/PlatformReset.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/AnalyticsSdk.h"
#include "platform/AssetCache.h"
#include "platform/AssetPackages.h"
#include "platform/Audio.h"
#include "platform/CrashReporter.h"
#include "platform/EventSystem.h"
#include "platform/FontMetrics.h"
#include "platform/FrameDriver.h"
#include "platform/Input.h"
#include "platform/PackagedFiles.h"
#include "platform/Paths.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/RewardedVideoSdk.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/TaskScheduler.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "platform/UIRuntime.h"

namespace platform {

void ResetPlatformForTests() {
    // First: a pending task may hold scene objects and frame hooks.
    TaskScheduler::ResetForTests();
    // Next: background jobs write into the data folder, which is about to be emptied.
    AssetPackages::ResetForTests();
    PackagedFiles::ResetForTests();
    Scene::ResetForTests();
    Audio::ResetForTests();
    FrameDriver::ResetForTests();
    Time::ResetForTests();
    Input::ResetForTests();
    PlayerPrefs::ResetForTests();
    Random::InitState(12345);
    // Tests write saves, logs and preferences to a scratch folder of their own, never the user's.
    std::error_code ec;
    auto scratch = std::filesystem::temp_directory_path(ec) / ("kelvaro-tests-" + std::to_string(::getpid()));
    std::filesystem::remove_all(scratch, ec);
    Paths::SetDataDir(scratch);
    Settings::ResetForTests();
    RewardedVideoSdk::ResetForTests();
    AnalyticsSdk::ResetForTests();
    CrashReporter::ResetForTests();
    Tweens::ResetForTests();
    UIRuntime::ResetForTests();
    EventSystem::ResetForTests();
    Screen::ResetForTests();
    FontMetrics::ResetForTests();
    AssetCache::ResetForTests();
}

}  // namespace platform
