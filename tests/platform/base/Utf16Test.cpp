// Counting and cutting texts in UTF-16 code units without splitting a character.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Utf16.h"

namespace {

using platform::Utf16;

TEST(Utf16, CountsCodeUnits) {
    EXPECT_EQ(Utf16::Length(""), 0u);
    EXPECT_EQ(Utf16::Length("abc"), 3u);
    EXPECT_EQ(Utf16::Length("\u00e9\u4e2d"), 2u);
    EXPECT_EQ(Utf16::Length("a\U0001F600"), 3u);  // outside the BMP: two units
}

TEST(Utf16, CutsOnlyBetweenCharacters) {
    const std::string text = "a\u4e2d\U0001F600b";
    EXPECT_EQ(Utf16::Prefix(text, 0), "");
    EXPECT_EQ(Utf16::Prefix(text, 2), "a\u4e2d");
    EXPECT_EQ(Utf16::Prefix(text, 3), "a\u4e2d");  // the emoji does not fit in one unit
    EXPECT_EQ(Utf16::Prefix(text, 4), "a\u4e2d\U0001F600");
    EXPECT_EQ(Utf16::Prefix(text, 99), text);
    EXPECT_EQ(Utf16::DropLast(text), "a\u4e2d\U0001F600");
    EXPECT_EQ(Utf16::DropLast("a\U0001F600"), "a");
    EXPECT_EQ(Utf16::DropLast(""), "");
}

TEST(Utf16, MalformedBytesDecodeAsOneReplacementEach) {
    // A stray continuation byte, a truncated sequence, an over-long '/', an encoded surrogate.
    for (const std::string bad : {"\x80", "\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xFF"}) {
        size_t pos = 0;
        EXPECT_EQ(Utf16::Next(bad, pos), Utf16::Replacement);
        EXPECT_EQ(pos, 1u);
        EXPECT_EQ(Utf16::Length(bad), bad.size());
    }
}

TEST(Utf16, ConvertsBothWays) {
    const std::string text = "K\u00e9\u4e2d\U0001F600";
    std::u16string units = Utf16::ToUtf16(text);
    EXPECT_EQ(units, (std::u16string{u'K', 0x00E9, 0x4E2D, 0xD83D, 0xDE00}));
    EXPECT_EQ(Utf16::ToUtf8(units), text);
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{0xD83D, u'x'}), "\uFFFDx");  // a lone surrogate
}

}  // namespace
