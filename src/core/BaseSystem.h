// The base of the game's ten long-lived systems. Global creates each once, calls its operations
// in this order while adding it: RegisterEvents, StartSystem, then starts StartSystemAsync
// without waiting for it; afterwards it receives OnAppQuit and OnAppPause. Nothing calls
// StopSystem. The base operations: StartSystem sets IsSystemRunning, StopSystem clears it,
// StartSystemAsync finishes at once, the others do nothing.
#pragma once

#include "core/BaseContainer.h"
#include "platform/tasks/Task.h"

class BaseSystem : public BaseContainer {
public:
    virtual void RegisterEvents() {}
    virtual void OnAppQuit() {}
    virtual void StartSystem();
    virtual platform::Task<> StartSystemAsync();
    virtual void StopSystem();
    // true when the app is paused, false when it resumes.
    virtual void OnAppPause(bool isPause) { (void)isPause; }

protected:
    bool IsSystemRunning = false;
};
