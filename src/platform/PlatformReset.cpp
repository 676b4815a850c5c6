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
#include "platform/Time.h"

namespace platform {

void ResetPlatformForTests() {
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
