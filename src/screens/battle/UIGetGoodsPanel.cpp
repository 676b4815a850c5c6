#include "screens/battle/UIGetGoodsPanel.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/base/Log.h"

void UIGetGoodsPanel::OnRefresh() {
    std::shared_ptr<GetGoodsData> data = arg;
    platform::Log::Info("UIGetGoodsPanel: reward of kind " +
                        std::to_string(data != nullptr ? static_cast<int>(data->Type) : -1) + " \"" +
                        (data != nullptr ? data->strId : std::string()) + "\"");
    Close();
    if (data != nullptr && data->closeCallback) {
        std::function<void()> callback = std::move(data->closeCallback);
        data->closeCallback = nullptr;
        callback();
    }
}
