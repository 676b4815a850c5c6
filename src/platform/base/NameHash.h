// A fixed 32-bit hash of a name (FNV-1a): the same in every run and build, unlike std::hash, so
// ids made from names (material properties, animator states) can be kept and compared.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

inline int32_t NameHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

}  // namespace platform
