/*
 * Default bodies for the out-of-line operations; the coroutine completes without awaiting
 * anything.
 */
#include "core/BaseSystem.h"

void BaseSystem::StartSystem() { IsSystemRunning = true; }

platform::Task<> BaseSystem::StartSystemAsync() { co_return; }

void BaseSystem::StopSystem() { IsSystemRunning = false; }
