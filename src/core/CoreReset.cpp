#include "core/CoreReset.h"

#include "core/ObjectPool.h"
#include "core/Observable.h"
#include "platform/PlatformReset.h"

void ResetCoreForTests() {
    platform::ResetPlatformForTests();
    Observable::ResetForTests();
    ObjectPool::ResetForTests();
}
