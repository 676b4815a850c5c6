#include "platform/PlatformReset.h"

#include "platform/AnalyticsSdk.h"
#include "platform/CrashReporter.h"
#include "platform/FrameDriver.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/RewardedVideoSdk.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/TaskScheduler.h"
#include "platform/Time.h"

namespace platform {

void ResetPlatformForTests() {
    // First: a pending task may hold scene objects and frame hooks.
    TaskScheduler::ResetForTests();
    Scene::ResetForTests();
    FrameDriver::ResetForTests();
    Time::ResetForTests();
    Input::ResetForTests();
    PlayerPrefs::ResetForTests();
    Random::InitState(12345);
    Settings::ResetForTests();
    RewardedVideoSdk::ResetForTests();
    AnalyticsSdk::ResetForTests();
    CrashReporter::ResetForTests();
}

}  // namespace platform
