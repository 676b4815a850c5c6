// What the relic dialog offers, copied into it when it opens: the greeting, the relic found, the
// view to show, and what runs with the pick (an item, or none) or on the confirm button.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/Relics.h"
#include "platform/inventory/ItemInfo.h"

struct RelicsPanelInfo {
    std::string title;
    std::shared_ptr<Server::Relics> relics;
    bool isSelectView = false;
    std::function<void(std::optional<platform::ItemInfo>)> onSelectedCallback;
    std::function<void()> onSureCallback;
};
