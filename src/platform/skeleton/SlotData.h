// The setup pose of one slot of a skeleton: the bone it hangs on, its colour and the name of the
// attachment it shows (empty for none). Slots draw in the order the skeleton lists them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Color.h"

namespace platform {

struct SlotData {
    int32_t index = 0;
    std::string name;
    int32_t boneIndex = 0;
    Color color = Color::White();
    std::string attachmentName;
};

}  // namespace platform
