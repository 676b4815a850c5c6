#include "platform/PlatformReset.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/agents/AgentRuntime.h"
#include "platform/assets/AssetCache.h"
#include "platform/assets/Settings.h"
#include "platform/audio/Audio.h"
#include "platform/base/Browser.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Paths.h"
#include "platform/base/PlayerPrefs.h"
#include "platform/base/Random.h"
#include "platform/colliders/Physics2D.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/ItemView.h"
#include "platform/packages/AssetPackages.h"
#include "platform/packages/PackagedFiles.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/Input.h"
#include "platform/scene/NodeChanges.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/scene/TimeScaleService.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/RewardedVideoSdk.h"
#include "platform/sdk/StoreService.h"
#include "platform/stats/StatDefinitions.h"
#include "platform/stats/StatExpression.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UIRuntime.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/UIDrawList.h"

namespace platform {

void ResetPlatformForTests() {
    // First: a pending task may hold scene objects and frame hooks.
    TaskScheduler::ResetForTests();
    // Next: background jobs write into the data folder, which is about to be emptied.
    StoreService::ResetForTests();
    AssetPackages::ResetForTests();
    PackagedFiles::ResetForTests();
    Scene::ResetForTests();
    // After the scene, whose agents leave the runtime as they go; before the frame driver, whose
    // hook it removes.
    AgentRuntime::ResetForTests();
    // After the scene: views bound to an inventory leave its event lists as they go.
    InventoryRegistry::ResetForTests();
    ItemView::ResetForTests();
    NodeChanges::ResetForTests();
    Audio::ResetForTests();
    FrameDriver::ResetForTests();
    Time::ResetForTests();
    Input::ResetForTests();
    PlayerPrefs::ResetForTests();
    FileSystem::SetFaultHook(nullptr);
    FileSystem::SetFlushToDisk(true);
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
    UIDrawList::ResetForTests();
    AssetCache::ResetForTests();
    Physics2D::ResetForTests();
    TimeScaleService::ResetForTests();
    StatDefinitions::ResetForTests();
    StatExpression::ResetForTests();
    FileSystem::SetWriteFaultForTests(nullptr);
    Browser::ResetForTests();
}

}  // namespace platform
