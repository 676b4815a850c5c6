// The type id of a configuration record class: the string hash of its class name without
// namespace, h = h * 31 + c over the characters, wrapping at 32 bits ("Skill" gives 79944241).
#pragma once

#include <cstdint>
#include <string_view>

namespace QuarnConfig {

constexpr std::int32_t ConfigTypeId(std::string_view className) {
    std::uint32_t h = 0;
    for (char c : className)
        h = h * 31u + static_cast<unsigned char>(c);
    return static_cast<std::int32_t>(h);
}

}  // namespace QuarnConfig
