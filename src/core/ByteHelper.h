// Byte and text conversions: a repeating-key XOR, hex texts and UTF-8.
//
// Encrypt is an obfuscation, not encryption: XOR with a repeating key is undone by anyone who
// has one plain byte per key position. Nothing in the game protects data with it; anything that
// must stay secret needs a real authenticated cipher with a key that is not built in.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ByteHelper {
public:
    // In place: byte i XOR the low 8 bits of the key's UTF-16 code unit (i mod key length).
    // An empty key is logged and changes nothing.
    static void Encrypt(std::span<uint8_t> data, std::string_view key);
    // The same operation, so it undoes Encrypt with the same key.
    static void Decode(std::span<uint8_t> data, std::string_view key) { Encrypt(data, key); }

    // Two lower-case hex digits per UTF-8 byte ("\n" gives "0a").
    static std::string StringToHexString(std::string_view s);
    // length / 2 bytes from pairs of hex digits (either case), a trailing odd digit ignored;
    // raises FormatError for a pair that is not hex.
    static std::string HexStringToString(std::string_view hs);

    static std::string bytesToString(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> stringToBytes(std::string_view str);
};
