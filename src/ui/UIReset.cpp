/*
 * Resets core first, then the UI stores in turn, each through its own static reset.
 */
#include "ui/UIReset.h"

#include "core/CoreReset.h"
#include "ui/RoleSkeleton.h"
#include "ui/UIConfig.h"
#include "ui/UIItemPool.h"
#include "ui/UIRoot.h"

void ResetUIForTests() {
    ResetCoreForTests();
    UIRoot::ResetForTests();
    UIConfig::ResetForTests();
    UIItemPool::ResetForTests();
    RoleSkeleton::ResetForTests();
}
