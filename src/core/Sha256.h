// SHA-256 (FIPS 180-4) of a byte string: the digest, or its 64 lower-case hex digits.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;

    static Digest Hash(std::string_view bytes);
    static std::string HexDigest(std::string_view bytes);
};
