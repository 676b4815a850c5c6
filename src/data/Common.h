// The player rules' chance tests and the bag-item id maker, free functions of the namespace
// Common shared by the battle engine and the battle system. Each chance test draws exactly one
// number from the game's one random source (platform::Random), whatever the chance, so a
// scripted or seeded source stays in step with the callers.
// - IsRandomRange(value): a chance of value in ten thousand; 10000 or more always passes, 0 or
//   less never.
// - IsRandomRangePer(per): a chance of per in a hundred; 100 or more always passes, 0 or less
//   never.
// - IsRandomRangeF(value): a chance of value as a fraction; passes when a float drawn from
//   [0, 1] is below clamp(value, 0, 1), so 0 never passes and 1 passes unless the draw is 1.
// - RandomNumber(): an integer from 0 up to, not including, 10000.
// - GetUid(): 100000 + the first two bytes of a new GUID read low byte first (100000 to
//   165535). The GUIDs come from their own stream, so ids never move the random source. An id
//   the bag already holds is drawn again, so a new item never replaces an old one.
#pragma once

#include <cstdint>

namespace Common {

bool IsRandomRange(float value);
bool IsRandomRangePer(int32_t per);
bool IsRandomRangeF(float value);
int32_t RandomNumber();
int32_t GetUid();

}  // namespace Common
