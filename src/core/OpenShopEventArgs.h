// The payload of "on_open_shop": what the receiver runs once the shop has slid in.
#pragma once

#include <functional>
#include <utility>

#include "core/MEventArgs.h"

class OpenShopEventArgs : public MEventArgs {
public:
    explicit OpenShopEventArgs(std::function<void()> callback)
        : ShowEndCallback(std::move(callback)) {}

    std::function<void()> ShowEndCallback;
};
