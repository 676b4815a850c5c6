// Where the card table's adapter shows things: the reward dialog (panel GetGoods) for a weapon or
// blessing card, and the short toast of the director's extra package. The adapter goes through
// the panel manager (Global::UI) unless one of these is installed in its place (a headless run,
// a test).
#pragma once

#include <memory>
#include <string>

#include "run/GetGoodsData.h"

class ICardWorldDialogs {
public:
    virtual ~ICardWorldDialogs() = default;
    virtual void OpenGetGoods(std::shared_ptr<GetGoodsData> data) = 0;
    virtual void ShowTips(const std::string& content, float seconds) = 0;
};
