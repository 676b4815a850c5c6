/*
 * Turns the bytes of a PNG into RGBA pixels. DecodeRgba walks the chunks, taking the format from
 * IHDR and joining the IDAT data, then inflates that into filtered rows. Each row is unfiltered in
 * place and widened to four channels before the next one, which needs its unfiltered bytes.
 */
#include "platform/assets/PngDecoder.h"

#include <zlib.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

uint32_t ReadBe32(std::string_view s, size_t at) {
    // The cast to uint8_t comes first because a signed char of 0x89 would otherwise widen to
    // 0xFFFFFF89 and spoil the higher bytes. The caller makes sure that four bytes exist at this
    // position.
    return (static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<uint8_t>(s[at + 3]));
}

// Larger images than any atlas of ours are refused before anything is allocated for them.
constexpr uint32_t kMaxSide = 8192;

bool Inflate(const std::string& in, std::vector<uint8_t>& out) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int rc = inflate(&z, Z_FINISH);
    // Both tests are needed: a stream that stops short leaves output space over, and one that is
    // too long fills the buffer without reaching its end.
    bool ok = rc == Z_STREAM_END && z.avail_out == 0;
    inflateEnd(&z);
    return ok;
}

uint8_t Paeth(int a, int b, int c) {
    // Picks the neighbour closest to left + up - upLeft, with ties going to left, then up. For a =
    // 50, b = 60, c = 52, p is 58 and the distances are 8, 2 and 6, so the result is 60.
    int p = a + b - c;
    int pa = std::abs(p - a);
    int pb = std::abs(p - b);
    int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    if (pb <= pc) return static_cast<uint8_t>(b);
    return static_cast<uint8_t>(c);
}

}  // namespace

std::optional<PngDecoder::Image> PngDecoder::DecodeRgba(std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
    if (bytes.size() < 8 || bytes.substr(0, 8) != kSignature) return std::nullopt;
    size_t at = 8;
    uint32_t width = 0;
    uint32_t height = 0;
    int channels = 0;
    bool haveHeader = false;
    std::string idat;
    // 12 bytes is the smallest chunk: length, type and checksum at 4 each, with no data.
    while (at + 12 <= bytes.size()) {
        uint32_t length = ReadBe32(bytes, at);
        std::string_view type = bytes.substr(at + 4, 4);
        // The loop condition keeps this subtraction from going below zero, and the test keeps the
        // data inside the file.
        if (length > bytes.size() - at - 12) return std::nullopt;
        std::string_view data = bytes.substr(at + 8, length);
        at += 12 + length;
        if (type == "IHDR") {
            // The fixed length makes the reads up to data[12] valid.
            if (length != 13) return std::nullopt;
            width = ReadBe32(data, 0);
            height = ReadBe32(data, 4);
            auto depth = static_cast<uint8_t>(data[8]);
            auto colour = static_cast<uint8_t>(data[9]);
            auto interlace = static_cast<uint8_t>(data[12]);
            // Tested before any pixel buffer exists. At the limit of 8192 by 8192 the RGBA output
            // takes 256 MiB.
            if (depth != 8 || interlace != 0 || width == 0 || height == 0 || width > kMaxSide ||
                height > kMaxSide) {
                return std::nullopt;
            }
            switch (colour) {
                case 0:
                    channels = 1;
                    break;
                case 2:
                    channels = 3;
                    break;
                case 4:
                    channels = 2;
                    break;
                case 6:
                    channels = 4;
                    break;
                // Palette images (colour type 3) end here too.
                default:
                    return std::nullopt;
            }
            haveHeader = true;
        } else if (type == "IDAT") {
            // One zlib stream may be split across IDAT chunks at any byte, so the pieces are
            // joined before inflating.
            idat.append(data);
        } else if (type == "IEND") {
            break;
        }
    }
    if (!haveHeader || idat.empty()) return std::nullopt;
    const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(channels);
    // Each row has one filter byte in front. An RGB image 2 pixels wide has a stride of 6 and
    // takes 7 bytes per row.
    std::vector<uint8_t> raw((stride + 1) * height);
    if (!Inflate(idat, raw)) return std::nullopt;

    // Undo the per-row filters in place; bpp is one pixel's bytes.
    const size_t bpp = static_cast<size_t>(channels);
    // The row above the first one counts as zeros.
    std::vector<uint8_t> prev(stride, 0);
    Image image;
    image.width = static_cast<int32_t>(width);
    image.height = static_cast<int32_t>(height);
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (size_t y = 0; y < height; ++y) {
        uint8_t filter = raw[y * (stride + 1)];
        uint8_t* row = &raw[y * (stride + 1) + 1];
        for (size_t x = 0; x < stride; ++x) {
            // Neighbours are the same channel one pixel back, hence bpp and not 1; the first pixel
            // of a row has zeros to its left. row[x - bpp] is already unfiltered, because x moves
            // forward.
            int left = x >= bpp ? row[x - bpp] : 0;
            int up = prev[x];
            int upLeft = x >= bpp ? prev[x - bpp] : 0;
            int add = 0;
            switch (filter) {
                case 0:
                    break;
                case 1:
                    add = left;
                    break;
                case 2:
                    add = up;
                    break;
                case 3:
                    // Added as int, so 255 and 253 average to 254 without wrapping at 256.
                    add = (left + up) / 2;
                    break;
                case 4:
                    add = Paeth(left, up, upLeft);
                    break;
                default:
                    return std::nullopt;
            }
            // PNG filters work modulo 256: 200 plus 100 is stored as 44.
            row[x] = static_cast<uint8_t>(row[x] + add);
        }
        for (size_t x = 0; x < width; ++x) {
            const uint8_t* p = row + x * bpp;
            uint8_t* o = &image.rgba[(y * width + x) * 4];
            switch (channels) {
                case 1:
                    o[0] = o[1] = o[2] = p[0];
                    o[3] = 255;
                    break;
                case 2:
                    o[0] = o[1] = o[2] = p[0];
                    o[3] = p[1];
                    break;
                case 3:
                    o[0] = p[0];
                    o[1] = p[1];
                    o[2] = p[2];
                    o[3] = 255;
                    break;
                default:
                    o[0] = p[0];
                    o[1] = p[1];
                    o[2] = p[2];
                    o[3] = p[3];
                    break;
            }
        }
        // Copied after unfiltering, since the next row's filters refer to final values.
        prev.assign(row, row + stride);
    }
    return image;
}

}  // namespace platform
