/*
 * Makes ids from two 64-bit draws of a private generator, which is built on first use from
 * Random's seed and restarted by Seed. The generator is shared and has no lock, so calls must not
 * overlap.
 */
#include "platform/base/Guid.h"

#include "platform/base/Random.h"
#include "platform/base/Xoshiro256.h"

namespace platform {
namespace {

constexpr uint64_t kStreamSalt = 0x6A09E667F3BCC909ull;

Xoshiro256& Gen() {
    static Xoshiro256 gen(Random::Seed() ^ kStreamSalt);
    return gen;
}

}  // namespace

void Guid::Seed(uint64_t seed) { Gen().Seed(seed ^ kStreamSalt); }

Guid Guid::NewGuid() {
    Guid g;
    uint64_t a = Gen().Next();
    uint64_t b = Gen().Next();
    for (int i = 0; i < 8; ++i) {
        g.bytes[i] = static_cast<uint8_t>(a >> (8 * i));
        g.bytes[8 + i] = static_cast<uint8_t>(b >> (8 * i));
    }
    // Only the high half changes: 0xAB becomes 0x4B.
    g.bytes[6] = static_cast<uint8_t>((g.bytes[6] & 0x0F) | 0x40);  // version 4
    g.bytes[8] = static_cast<uint8_t>((g.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return g;
}

uint32_t Guid::FirstUInt32() const {
    // The lowest byte comes first, so 01 02 00 00 gives 0x0201, or 513.
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

std::string Guid::ToString() const {
    static const char* kHex = "0123456789abcdef";
    std::string s;
    s.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Four dashes and 32 digits fill the reserved 36.
        if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
        s += kHex[bytes[i] >> 4];
        s += kHex[bytes[i] & 0x0F];
    }
    return s;
}

}  // namespace platform
