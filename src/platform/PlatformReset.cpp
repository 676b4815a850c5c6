#include "platform/PlatformReset.h"

#include "platform/FrameDriver.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace platform {

void ResetPlatformForTests() {
    Scene::ResetForTests();
    FrameDriver::ResetForTests();
    Time::ResetForTests();
    Input::ResetForTests();
    PlayerPrefs::ResetForTests();
    Random::InitState(12345);
}

}  // namespace platform
