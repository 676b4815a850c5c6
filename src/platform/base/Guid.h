// Version-4 UUIDs. They come from their own stream, seeded with the game's seed, so making an id
// never changes what the game's random source draws next.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

struct Guid {
    std::array<uint8_t, 16> bytes{};

    static Guid NewGuid();
    // Lower-case "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
    std::string ToString() const;
    // The first four bytes read as a little-endian unsigned integer.
    uint32_t FirstUInt32() const;

    static void Seed(uint64_t seed);
};

}  // namespace platform
