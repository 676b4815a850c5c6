#include "platform/PlatformReset.h"

#include "platform/AssetCache.h"
#include "platform/EventSystem.h"
#include "platform/FontMetrics.h"
#include "platform/FrameDriver.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "platform/UIRuntime.h"

namespace platform {

void ResetPlatformForTests() {
    Scene::ResetForTests();
    FrameDriver::ResetForTests();
    Time::ResetForTests();
    Input::ResetForTests();
    PlayerPrefs::ResetForTests();
    Random::InitState(12345);
    Tweens::ResetForTests();
    UIRuntime::ResetForTests();
    EventSystem::ResetForTests();
    Screen::ResetForTests();
    FontMetrics::ResetForTests();
    AssetCache::ResetForTests();
}

}  // namespace platform
