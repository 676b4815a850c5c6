// The reward dialog (GetGoods, Top layer, black background by its layer), given the reward.
#pragma once

#include <memory>

#include "run/GetGoodsData.h"
#include "ui/UIBasePanel.h"

class UIGetGoodsPanel : public UIBasePanel<std::shared_ptr<GetGoodsData>> {};
