// What Global::StartUp adds: groups of systems, one frame apart, each group in its order, and
// then the opening of the first screen. The application fills it at start-up (the systems live
// in folders above core); tests fill it with their own systems.
#pragma once

#include <functional>
#include <vector>

#include "core/SystemEntry.h"
#include "platform/tasks/Task.h"

struct StartUpList {
    std::vector<std::vector<SystemEntry>> groups;
    // Opens the first panel once every group is added; empty: nothing to open.
    std::function<platform::Task<>()> enterInitScene;
};
