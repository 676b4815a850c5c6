/*
 * Checks the signature and the first chunk's header, then takes width and height from fixed
 * offsets.
 */
#include "platform/assets/PngInfo.h"

#include <array>

namespace platform {
namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint32_t kMaxSide = 1u << 16;

uint32_t ReadBigEndian(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    // The unsigned cast stops bytes from 0x80 up from sign-extending over the earlier ones.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

}  // namespace

std::optional<PngSize> PngInfo::ReadSize(std::string_view bytes) {
    // Covers every read below: the height starts at byte 20 and ends at 24.
    if (bytes.size() < kHeaderBytes) return std::nullopt;
    for (size_t i = 0; i < kSignature.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return std::nullopt;
    }
    // The first chunk must be IHDR (length 13), holding width then height.
    if (ReadBigEndian(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    uint32_t w = ReadBigEndian(bytes, 16);
    uint32_t h = ReadBigEndian(bytes, 20);
    // A side of exactly 65536 still passes, and fits int32_t.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return PngSize{static_cast<int32_t>(w), static_cast<int32_t>(h)};
}

}  // namespace platform
