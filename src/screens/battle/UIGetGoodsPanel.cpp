/*
 * Postpones closing and the reward's callback to the next frame, with the shared reward data held
 * by the waiting callback.
 */
#include "screens/battle/UIGetGoodsPanel.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/Observable.h"
#include "platform/base/Log.h"

void UIGetGoodsPanel::OnRefresh() {
    std::shared_ptr<GetGoodsData> data = arg;
    platform::Log::Info("UIGetGoodsPanel: reward of kind " +
                        std::to_string(data != nullptr ? static_cast<int>(data->Type) : -1) +
                        " \"" + (data != nullptr ? data->strId : std::string()) + "\"");
    std::weak_ptr<const char> alive = AliveToken();
    // If the panel is gone or no longer showing by then, neither Close nor closeCallback runs
    // here.
    Observable::NextFrame(Observable::Callback([this, alive, data] {
        if (alive.expired() || !IsShowing())
            return;
        Close();
        if (data != nullptr && data->closeCallback) {
            // Moved out and cleared before the call, so the same data cannot run it twice.
            std::function<void()> callback = std::move(data->closeCallback);
            data->closeCallback = nullptr;
            callback();
        }
    }));
}
