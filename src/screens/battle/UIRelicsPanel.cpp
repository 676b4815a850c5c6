#include "screens/battle/UIRelicsPanel.h"

#include <functional>
#include <optional>
#include <utility>

void UIRelicsPanel::OnRefresh() {
    std::function<void(std::optional<platform::ItemInfo>)> picked = std::move(arg.onSelectedCallback);
    arg.onSelectedCallback = nullptr;
    Close();
    if (picked) picked(std::nullopt);
}
