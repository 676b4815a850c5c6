// Small PNG files for tests: 8-bit RGBA, rows top to bottom, each row with the filter given
// (0 none, 1 sub, 2 up, 3 average, 4 Paeth), so decoders meet every filter.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace testing_png {

// Appends the most significant byte first, the order PNG uses for its integers: 1080 (0x438)
// becomes 00 00 04 38.
inline void PutBe32(std::string& s, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
}

// The CRC covers the type and the data but not the length, so those two are joined first. The type
// must have four characters, since four are read whatever its length.
inline void Chunk(std::string& out, const char* type, const std::string& data) {
    std::string body = std::string(type, 4) + data;
    PutBe32(out, static_cast<uint32_t>(data.size()));
    out += body;
    PutBe32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                             static_cast<uInt>(body.size()))));
}

// Picks the neighbour (a left, b above, c upper left) nearest to a + b - c; ties go to a, then b,
// as decoders expect. For 10, 20, 12 the estimate is 18, the distances 8, 2, 6, and the result 20.
inline uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// rgba holds width x height x 4 bytes; filter is used for every row.
inline std::string EncodeRgba(int width, int height, const std::vector<uint8_t>& rgba,
                              int filter = 0) {
    const size_t stride = static_cast<size_t>(width) * 4;
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += static_cast<char>(filter);
        const uint8_t* row = &rgba[static_cast<size_t>(y) * stride];
        const uint8_t* up = y > 0 ? row - stride : nullptr;
        for (size_t x = 0; x < stride; ++x) {
            // The same channel of the previous pixel is 4 bytes back; neighbours outside the image
            // count as 0.
            int left = x >= 4 ? row[x - 4] : 0;
            int above = up ? up[x] : 0;
            int upLeft = (up && x >= 4) ? up[x - 4] : 0;
            int predictor = 0;
            switch (filter) {
                case 1:
                    predictor = left;
                    break;
                case 2:
                    predictor = above;
                    break;
                case 3:
                    // Summed as int, so 200 and 100 give 150 without wrapping at 255.
                    predictor = (left + above) / 2;
                    break;
                case 4:
                    predictor = Paeth(left, above, upLeft);
                    break;
                default:
                    break;
            }
            // Differences wrap modulo 256: 5 - 10 is stored as 251, and a decoder adding 10 gets 5
            // again.
            raw += static_cast<char>(static_cast<uint8_t>(row[x] - predictor));
        }
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    // Takes size as the room available and sets it to the bytes written, hence the resize after
    // it.
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    packed.resize(size);
    std::string out = "\x89PNG\r\n\x1A\n";
    std::string header;
    PutBe32(header, static_cast<uint32_t>(width));
    PutBe32(header, static_cast<uint32_t>(height));
    // The explicit length keeps the zero bytes, which would otherwise end the string: depth 8,
    // colour type 6 (RGBA), then compression, filter method and interlace 0.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", "");
    return out;
}

// One colour all over.
inline std::string Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return EncodeRgba(width, height, px);
}

}  // namespace testing_png
