#include "platform/PlatformReset.h"

#include "platform/FrameDriver.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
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
}

}  // namespace platform
