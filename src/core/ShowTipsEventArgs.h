// The payload of "on_show_tips": the card whose description is shown (show true) or hidden.
#pragma once

#include <string>
#include <utility>

#include "core/MEventArgs.h"

class ShowTipsEventArgs : public MEventArgs {
public:
    ShowTipsEventArgs(std::string cardId, bool isShown) : id(std::move(cardId)), show(isShown) {}

    std::string id;
    bool show;
};
