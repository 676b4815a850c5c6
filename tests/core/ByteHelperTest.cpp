// Byte conversions: the XOR obfuscation and hex texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ByteHelper.h"
#include "core/FormatError.h"
#include "platform/base/Log.h"

namespace {

TEST(ByteHelper, EncryptAndDecodeWithTheSameKeyRestoreTheData) {
    const std::string plain = "\u5bb6\u65cf save data 0123456789";
    std::vector<uint8_t> data = ByteHelper::stringToBytes(plain);
    ByteHelper::Encrypt(data, "k\u00e9y\u4e2d");
    EXPECT_NE(ByteHelper::bytesToString(data), plain);
    ByteHelper::Decode(data, "k\u00e9y\u4e2d");
    EXPECT_EQ(ByteHelper::bytesToString(data), plain);
}

TEST(ByteHelper, TheKeyIsReadAsUtf16CodeUnits) {
    std::vector<uint8_t> data = {0x00, 0x00, 0x00, 0x00};
    // 中 is U+4E2D: its low byte is 0x2D (its UTF-8 bytes would be E4 B8 AD).
    ByteHelper::Encrypt(data, "a\u4e2d");
    EXPECT_EQ(data, (std::vector<uint8_t>{0x61, 0x2D, 0x61, 0x2D}));

    // A key longer than the data uses only its first characters.
    std::vector<uint8_t> shortData = {0x01, 0x02};
    ByteHelper::Encrypt(shortData, "ABCDEFG");
    EXPECT_EQ(shortData, (std::vector<uint8_t>{0x01 ^ 'A', 0x02 ^ 'B'}));
}

TEST(ByteHelper, AnEmptyKeyChangesNothing) {
    platform::Log::Capture capture;
    std::vector<uint8_t> data = {1, 2, 3};
    ByteHelper::Encrypt(data, "");
    EXPECT_EQ(data, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1);
}

TEST(ByteHelper, HexTextsKeepLeadingZerosAndRoundTrip) {
    EXPECT_EQ(ByteHelper::StringToHexString("abc"), "616263");
    EXPECT_EQ(ByteHelper::StringToHexString("\n"), "0a");
    EXPECT_EQ(ByteHelper::StringToHexString("\u4e2d"), "e4b8ad");
    for (const std::string text : {"", "\n\t\x01", "abc", "\u5bb6\u65cf\U0001F600"}) {
        EXPECT_EQ(ByteHelper::HexStringToString(ByteHelper::StringToHexString(text)), text);
    }
    EXPECT_EQ(ByteHelper::HexStringToString("6A6b6"), "jk");  // either case, odd digit ignored
    EXPECT_THROW(ByteHelper::HexStringToString("6g"), FormatError);
    // Bytes that are not UTF-8 decode as the replacement character.
    EXPECT_EQ(ByteHelper::HexStringToString("61ff62"), "a\uFFFDb");
}

}  // namespace
