/*
 * Calls the reset of the platform layer and then of each core class listed, so state left by one
 * test does not reach the next. The list is kept by hand: a core class that gains static state
 * needs its own line here.
 */
#include "core/CoreReset.h"

#include "core/AssetsManager.h"
#include "core/AudioHelper.h"
#include "core/Clock.h"
#include "core/EventDispatcher.h"
#include "core/GameDynamicProp.h"
#include "core/GameObjectPool.h"
#include "core/Global.h"
#include "core/LanguageManager.h"
#include "core/MEventSystem.h"
#include "core/ObjectPool.h"
#include "core/Observable.h"
#include "core/SoundManager.h"
#include "platform/PlatformReset.h"

void ResetCoreForTests() {
    platform::ResetPlatformForTests();
    Observable::ResetForTests();
    ObjectPool::ResetForTests();
    Clock::ResetForTests();
    LanguageManager::ResetForTests();
    Global::ResetForTests();
    EventDispatcher::ResetForTests();
    MEventSystem::ResetForTests();
    GameDynamicProp::ResetForTests();
    GameObjectPool::ResetForTests();
    SoundManager::ResetForTests();
    AudioHelper::ResetForTests();
    AssetsManager::ResetForTests();
}
