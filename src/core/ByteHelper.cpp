/*
 * Converts between raw bytes, hex digits and text, and applies the repeating-key XOR. Both routes
 * that turn bytes into text end in DecodeUtf8, so their result is well-formed text rather than a
 * byte-for-byte copy.
 */
#include "core/ByteHelper.h"

#include "core/FormatError.h"
#include "platform/base/Log.h"
#include "platform/base/Utf16.h"

namespace {

// Returns -1 for a character that is not a hex digit, which HexStringToString tests before
// combining two values.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// UTF-8 decoding: a malformed sequence becomes U+FFFD, as a text decoder gives it.
std::string DecodeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t pos = 0; pos < bytes.size();) {
        // Next moves pos past what it read; the loop has no step of its own.
        platform::Utf16::AppendUtf8(out, platform::Utf16::Next(bytes, pos));
    }
    return out;
}

}  // namespace

void ByteHelper::Encrypt(std::span<uint8_t> data, std::string_view key) {
    const std::u16string units = platform::Utf16::ToUtf16(key);
    if (units.empty()) {
        platform::Log::Error("ByteHelper: the key is empty; data left unchanged");
        return;
    }
    for (size_t i = 0; i < data.size(); ++i) {
        // With a three-unit key, byte 4 is combined with unit 4 % 3 = 1.
        data[i] ^= static_cast<uint8_t>(units[i % units.size()] & 0xFF);
    }
}

std::string ByteHelper::StringToHexString(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 2);
    for (char c : s) {
        // Without the unsigned cast, a byte above 0x7F could be negative and index outside kHex.
        auto b = static_cast<unsigned char>(c);
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    }
    return out;
}

std::string ByteHelper::HexStringToString(std::string_view hs) {
    std::string out;
    out.reserve(hs.size() / 2);
    for (size_t i = 0; i + 1 < hs.size(); i += 2) {
        int high = HexValue(hs[i]);
        int low = HexValue(hs[i + 1]);
        if (high < 0 || low < 0) {
            throw FormatError("Not a hex pair: \"" + std::string(hs.substr(i, 2)) + "\"");
        }
        // "4a" gives 4 * 16 + 10 = 74, the letter J.
        out += static_cast<char>(high * 16 + low);
    }
    return DecodeUtf8(out);
}

std::string ByteHelper::bytesToString(std::span<const uint8_t> bytes) {
    return DecodeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<uint8_t> ByteHelper::stringToBytes(std::string_view str) {
    return std::vector<uint8_t>(str.begin(), str.end());
}
