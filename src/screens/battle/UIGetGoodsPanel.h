// The reward dialog (GetGoods, Top layer, black background by its layer), given the reward.
// Until the dialog's own content arrives it grants nothing: it logs the reward's kind and text
// id, closes on the frame after it opens and runs the reward's closeCallback.
#pragma once

#include <memory>

#include "run/GetGoodsData.h"
#include "ui/UIBasePanel.h"

class UIGetGoodsPanel : public UIBasePanel<std::shared_ptr<GetGoodsData>> {
public:
    void OnRefresh() override;
};
