// A named event that animations raise at set times ("over" marks where one play counts as
// complete).
#pragma once

#include <string>

namespace platform {

struct EventData {
    std::string name;
};

}  // namespace platform
