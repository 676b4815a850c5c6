/*
 * Each chance test makes one draw and compares it strictly with the clamped chance, so a chance of
 * 0 or less cannot succeed. GetUid draws from a fresh Guid instead and checks the result against
 * the stored bag items.
 */
#include "data/Common.h"

#include <algorithm>

#include "data/BagItem.h"
#include "data/DataMgr.h"
#include "platform/base/Guid.h"
#include "platform/base/Random.h"

namespace Common {

bool IsRandomRange(float value) {
    const float chance = std::clamp(value, 0.0f, 10000.0f);
    return chance > static_cast<float>(platform::Random::Range(0, 10000));
}

bool IsRandomRangePer(int32_t per) {
    // A per of 30 succeeds on draws 0 to 29.
    return platform::Random::Range(0, 100) < std::clamp(per, 0, 100);
}

bool IsRandomRangeF(float value) {
    return platform::Random::Value() < std::clamp(value, 0.0f, 1.0f);
}

int32_t RandomNumber() {
    return platform::Random::Range(0, 10000);
}

int32_t GetUid() {
    for (;;) {
        const platform::Guid guid = platform::Guid::NewGuid();
        // Two bytes, low one first, give 0 to 65535, so uids run from 100000 to 165535.
        const int32_t uid = 100000 + (static_cast<int32_t>(guid.bytes[0]) |
                                      (static_cast<int32_t>(guid.bytes[1]) << 8));
        // IsFindItem, not Get: a test with Get would leave an empty entry behind.
        if (!Server::DataMgr::IsFindItem<Server::BagItem>(uid))
            return uid;
    }
}

}  // namespace Common
