// What the explanation dialog shows, copied into it: a title, a longer text (which may carry
// rich-text colour tags) and the label of its close button.
#pragma once

#include <string>

#include "ui/TipsContentType.h"

struct TipsContentInfo {
    std::string title;
    TipsContentType type = TipsContentType::Gene;
    std::string content;
    std::string closeContent;
};
