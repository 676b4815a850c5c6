// Standard Base64 (RFC 4648 alphabet, with padding), for the byte values of a save file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Nothing when the text is not padded Base64.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace platform
