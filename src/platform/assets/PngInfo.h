// Reads the size of a PNG image from its header, without decoding it. Headless runs need only
// sizes; the front end decodes the pixels itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct PngSize {
    int32_t width = 0;
    int32_t height = 0;
};

class PngInfo {
public:
    // The size from the signature and the IHDR chunk; nothing when the bytes are not a PNG or
    // the size is zero or absurd.
    static std::optional<PngSize> ReadSize(std::string_view bytes);
    // Bytes of the file needed by ReadSize.
    static constexpr size_t kHeaderBytes = 24;
};

}  // namespace platform
