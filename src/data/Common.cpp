#include "data/Common.h"

#include <algorithm>

#include "platform/base/Random.h"

namespace Common {

bool IsRandomRange(float value) {
    const float chance = std::clamp(value, 0.0f, 10000.0f);
    return chance > static_cast<float>(platform::Random::Range(0, 10000));
}

bool IsRandomRangePer(int32_t per) {
    return platform::Random::Range(0, 100) < std::clamp(per, 0, 100);
}

}  // namespace Common
