// The player rules' chance tests, free functions of the namespace Common. Each draws exactly one
// number from the game's one random source (platform::Random), whatever the chance, so a scripted
// or seeded source stays in step with the callers.
// - IsRandomRange(value): a chance of value in ten thousand; 10000 or more always passes, 0 or
//   less never.
// - IsRandomRangePer(per): a chance of per in a hundred; 100 or more always passes, 0 or less
//   never.
#pragma once

#include <cstdint>

namespace Common {

bool IsRandomRange(float value);
bool IsRandomRangePer(int32_t per);

}  // namespace Common
