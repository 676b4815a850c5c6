/*
 * Defers the closing by one frame through a callback that outlives the panel's argument.
 */
#include "screens/battle/UIRelicsPanel.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "core/Observable.h"

void UIRelicsPanel::OnRefresh() {
    std::function<void(std::optional<platform::ItemInfo>)> picked =
        std::move(arg.onSelectedCallback);
    // Emptied explicitly because a moved-from std::function has an unspecified state; a second
    // refresh then has nothing left to report.
    arg.onSelectedCallback = nullptr;
    std::weak_ptr<const char> alive = AliveToken();
    Observable::NextFrame(Observable::Callback([this, alive, picked = std::move(picked)] {
        // The token is tested first, since IsShowing needs a living panel.
        if (alive.expired() || !IsShowing())
            return;
        Close();
        if (picked)
            picked(std::nullopt);
    }));
}
