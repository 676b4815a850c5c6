// What the relic dialog offers, copied into it when it opens: the title shown at its bottom, the
// ancestor's relic record, and what runs with the picked item (none when there is nothing to
// pick) and on the dialog's own confirm button (shown only when set).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/Relics.h"
#include "platform/inventory/ItemInfo.h"

struct RelicsPanelInfo {
    std::string title;
    // The ancestor's relic record the battle screen found; not read by the dialog.
    std::shared_ptr<Server::Relics> relics;
    // Not read by the dialog.
    bool isSelectView = false;
    std::function<void(std::optional<platform::ItemInfo>)> onSelectedCallback;
    std::function<void()> onSureCallback;
};
