// The contract of the string-keyed bus (MEventSystem.h has the rules). A handler takes the
// payload (or null) and returns true to consume the event. register_ carries a trailing
// underscore only because "register" is a C++ keyword.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/MEventArgs.h"
#include "platform/base/Delegate.h"

class IMEventSystem {
public:
    using CallBack = platform::Delegate<bool(MEventArgs*)>;

    virtual ~IMEventSystem() = default;
    virtual void register_(std::string_view key, const CallBack& callBack, int32_t priority) = 0;
    virtual void unregister(std::string_view key, const CallBack& callBack, int32_t priority) = 0;
    virtual void fire(std::string_view key, MEventArgs* args) = 0;
};
