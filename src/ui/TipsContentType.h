// Which screen an explanation belongs to; the explanation dialog carries it and shows nothing of
// it.
#pragma once

#include <cstdint>

enum class TipsContentType : int32_t {
    Gene = 0,
    Family = 1,
    Inherit = 2,
};
