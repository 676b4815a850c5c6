/*
 * Builds a PNG in memory from RGBA pixels. EncodeRgba checks the size, puts a filter byte before
 * each row, compresses the rows in one zlib call, and joins the signature with the header, data
 * and end chunks. Chunk lengths, checksums and the image size go through AppendBigEndian, since
 * PNG stores integers high byte first.
 */
#include "core/PngEncoder.h"

#include <zlib.h>

#include <vector>

#include "platform/base/Log.h"

namespace {

void AppendBigEndian(std::string& out, uint32_t value) {
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

// The length counts the data alone, while the CRC covers type and data; an empty IEND therefore
// has length 0 and a CRC over its four letters.
void AppendChunk(std::string& out, const char type[4], const std::string& data) {
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    AppendBigEndian(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::string PngEncoder::EncodeRgba(int32_t width, int32_t height, std::span<const uint8_t> rgba) {
    // Keep the raw image below zlib's 32-bit sizes.
    constexpr uint64_t kMaxPixels = 1ull << 28;
    if (width <= 0 || height <= 0 ||
        static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxPixels ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        platform::Log::Error("PngEncoder: pixel data does not match the image size");
        return {};
    }
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> raw;
    // One extra byte per row for the filter type: a 2 x 3 image takes (8 + 1) * 3 = 27 bytes.
    raw.reserve((stride + 1) * static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        const uint8_t* row = rgba.data() + stride * static_cast<size_t>(y);
        raw.insert(raw.end(), row, row + stride);
    }
    // packedSize goes in as the worst-case capacity and comes back as the real length, which the
    // resize below applies.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(),
                  static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
        platform::Log::Error("PngEncoder: compression failed");
        return {};
    }
    packed.resize(packedSize);

    std::string header;
    AppendBigEndian(header, static_cast<uint32_t>(width));
    AppendBigEndian(header, static_cast<uint32_t>(height));
    header += '\x08';  // bits per channel
    header += '\x06';  // RGBA
    header += '\0';    // deflate
    header += '\0';    // adaptive filtering (every row uses "none")
    header += '\0';    // no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}
