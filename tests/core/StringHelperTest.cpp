// The text and number formats the screens print stats, bonuses and names with.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/FormatError.h"
#include "core/StringHelper.h"

namespace {

// Checks the text helpers through tables of input and expected text, so that a format the screens
// rely on can't shift unnoticed. The number formats share one signature and run through a common
// loop, which names the format and the value of a row that fails. The remaining tests call one
// helper or a small family directly and lean on boundaries: ties, the ends of integer ranges, the
// last narrow character, the halves of a surrogate pair. Failing input is checked by exception
// type, because bad syntax and a number out of range are reported differently. No state is carried
// from one test to the next.
struct FloatCase {
    float value;
    const char* expected;
};

// The format is taken as a plain function pointer, so one loop serves the float formats. EXPECT_EQ
// lets the remaining rows run after a failure.
void ExpectAll(const char* name, std::string (*format)(float),
               const std::vector<FloatCase>& cases) {
    for (const FloatCase& c : cases) {
        EXPECT_EQ(format(c.value), c.expected) << name << "(" << c.value << ")";
    }
}

TEST(StringHelperNumbers, PercentageDropsTrailingZerosAndRoundsHalfAwayFromZero) {
    // Zero, and values that round to it, lose their sign, so a tiny malus prints as "0%" and not
    // "-0%". Large results stay ungrouped, without a thousands comma.
    ExpectAll("ToPercentage", StringHelper::ToPercentage,
              {{0.125f, "12.5%"},
               {0.5f, "50%"},
               {1.0f, "100%"},
               {0.001f, "0.1%"},
               {0.0f, "0%"},
               {0.12345f, "12.35%"},   // 12.345 at 7 digits, then half away from zero
               {0.00004f, "0%"},       // 0.004% rounds away to nothing
               {-0.00004f, "0%"},      // and without a sign
               {-0.25f, "-25%"},
               {12.25f, "1225%"},
               {1234.5f, "123450%"}});
}

TEST(StringHelperNumbers, FixedDecimalsRoundTheSevenDigitValueNotTheBinaryOne) {
    // A tie moves away from zero on both sides: 1.25 gives 1.3 and -1.25 gives -1.3. A carry may
    // lengthen the whole part, as when 9.96 becomes 10.0.
    ExpectAll("ToF1", StringHelper::ToF1,
              {{2.0f, "2.0"}, {1.25f, "1.3"}, {0.05f, "0.1"}, {-1.25f, "-1.3"}, {-0.04f, "0.0"},
               {0.04f, "0.0"}, {9.96f, "10.0"}, {123456.8f, "123456.8"}});
    // 1.005f is really about 1.00499999, which rounded directly would give 1.00. Taken to seven
    // significant digits it is 1.005 first, a tie, and so prints 1.01; 2.675f gives 2.68 the same
    // way.
    ExpectAll("ToF2", StringHelper::ToF2,
              {{2.0f, "2.00"}, {2.675f, "2.68"}, {1.005f, "1.01"}, {0.125f, "0.13"},
               {99.995f, "100.00"}, {1e7f, "10000000.00"}});
    ExpectAll("ToF3", StringHelper::ToF3,
              {{2.0f, "2.000"}, {0.0005f, "0.001"}, {1.2345f, "1.235"}, {-0.0004f, "0.000"}});
}

TEST(StringHelperNumbers, NeedFormatsKeepWholeNumbersPlain) {
    // A whole number prints as a flat amount and one with a fraction as a percentage: 2 stays "2",
    // while 0.5 becomes "50%". Size plays no part, since 12.25 still turns into "1225%".
    ExpectAll("ToNeedPercentage", StringHelper::ToNeedPercentage,
              {{2.0f, "2"}, {150.0f, "150"}, {0.0f, "0"}, {0.5f, "50%"}, {12.25f, "1225%"},
               {-1.0f, "-1"},  // a flat malus stays flat
               {-0.5f, "-50%"}});
    // The whole-number test looks at the value before rounding: 0 prints "0", but 0.04 is not
    // whole, so it takes the one-decimal path and prints "0.0".
    ExpectAll("ToNeedF1", StringHelper::ToNeedF1,
              {{2.0f, "2"}, {150.0f, "150"}, {0.0f, "0"}, {0.04f, "0.0"}, {0.5f, "0.5"},
               {12.25f, "12.3"}, {-1.0f, "-1"}, {-2.5f, "-2.5"},
               {1e7f, "10000000.0"}});  // "1E+07" is not plain digits
}

TEST(StringHelperNumbers, NonFiniteValuesHaveTheirNames) {
    const float inf = std::numeric_limits<float>::infinity();
    // The names stand alone: infinity as a percentage gets no "%" sign, and the negative one keeps
    // its minus.
    EXPECT_EQ(StringHelper::ToF1(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(StringHelper::ToPercentage(inf), "Infinity");
    EXPECT_EQ(StringHelper::ToNeedF1(-inf), "-Infinity");
}

TEST(StringHelperNumbers, ThousandsGroupsDigitsByThree) {
    EXPECT_EQ(StringHelper::numberToThousands(0), "0");
    EXPECT_EQ(StringHelper::numberToThousands(999), "999");
    EXPECT_EQ(StringHelper::numberToThousands(1000), "1,000");
    EXPECT_EQ(StringHelper::numberToThousands(1234567), "1,234,567");
    EXPECT_EQ(StringHelper::numberToThousands(-1234567), "-1,234,567");
    // The smallest int64 has no positive counterpart in the type, so negating it before grouping
    // its digits would overflow.
    EXPECT_EQ(StringHelper::numberToThousands(std::numeric_limits<int64_t>::min()),
              "-9,223,372,036,854,775,808");
}

TEST(StringHelperNumbers, ThousandthToNumberParsesGroupedText) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // Empty text counts as 0 and not as an error. Commas are skipped, a leading sign is allowed,
    // and a fraction is accepted when it is empty or made of zeros, so "12." and "12.000" both
    // give 12.
    for (const Case& c :
         std::vector<Case>{{"", 0},
                           {"0", 0},
                           {"1,234", 1234},
                           {"-1,234,567", -1234567},
                           {"+12", 12},
                           {"12.000", 12},
                           {"12.", 12},
                           {"2147483647", 2147483647},
                           {"-2,147,483,648", std::numeric_limits<int32_t>::min()}}) {
        EXPECT_EQ(StringHelper::thousandthToNumber(c.text), c.expected) << c.text;
    }
    // These break the syntax: a sign without digits, a comma before the first digit, a second
    // point, or letters and spaces.
    for (const char* bad : {"abc", "1 2", "-", ",1", "1.2.3", "12a", " 1"}) {
        EXPECT_THROW(StringHelper::thousandthToNumber(bad), FormatError) << bad;
    }
    // Well-formed text whose value can't be an int32 is an overflow, and that includes a non-zero
    // fraction such as "1.5". The next two lie one past either end of the range, and the last
    // exceeds even 64 bits, so a wider accumulator alone would not catch it.
    for (const char* over : {"1.5", "2147483648", "-2147483649", "99999999999999999999"}) {
        EXPECT_THROW(StringHelper::thousandthToNumber(over), std::overflow_error) << over;
    }
}

TEST(StringHelperText, ColourWrappers) {
    EXPECT_EQ(StringHelper::ToColor("x", "FF0000"), "<color=#FF0000>x</color>");
    // The alpha of 0.5 leaves no trace, because the tag carries just red, green and blue.
    EXPECT_EQ(StringHelper::ToColor("x", platform::Color(1.0f, 0.0f, 0.0f, 0.5f)),
              "<color=#FF0000>x</color>");
    // Channels scale by 255 and round to the nearest: 0.5 gives 127.5, then 128, which is 80 in
    // hex, and 0.2 gives 51, which is 33.
    EXPECT_EQ(StringHelper::ToColor("\u7b49\u7ea7", platform::Color(0.5f, 1.0f, 0.2f)),
              "<color=#80FF33>\u7b49\u7ea7</color>");
    // Out-of-range channels are clamped, not wrapped.
    EXPECT_EQ(StringHelper::ToColor("x", platform::Color(2.0f, -1.0f, 0.0f)),
              "<color=#FF0000>x</color>");
}

TEST(StringHelperText, ReplaceLineTurnsEscapedBreaksIntoLineFeeds) {
    // The literal holds four characters, with a backslash and an n in the middle. The pair shrinks
    // to one line feed, hence the size of 3 below.
    EXPECT_EQ(StringHelper::ReplaceLine("a\\nb"), "a\nb");
    EXPECT_EQ(StringHelper::ReplaceLine("a\\nb").size(), 3u);
    EXPECT_EQ(StringHelper::ReplaceLine(""), "");
    EXPECT_EQ(StringHelper::ReplaceLine("a\nb"), "a\nb");
    EXPECT_EQ(StringHelper::ReplaceLine("\\n\\n"), "\n\n");
}

TEST(StringHelperText, SmallTextOperations) {
    // A std::string can't be built from a null pointer, so the null case has to be passed as a
    // const char*.
    EXPECT_TRUE(StringHelper::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(StringHelper::IsNullOrEmpty(""));
    EXPECT_FALSE(StringHelper::IsNullOrEmpty(std::string(" ")));
    EXPECT_TRUE(StringHelper::isEmpty(static_cast<const char*>(nullptr)));

    EXPECT_TRUE(StringHelper::Contains("abc", "bc"));
    EXPECT_FALSE(StringHelper::Contains("abc", "BC"));
    // Matching runs left to right and goes on after the replaced part: the first two letters
    // become "b" and the third is left over.
    EXPECT_EQ(StringHelper::Replace("aaa", "aa", "b"), "ba");
    // An empty search text matches nothing and returns the input as it is.
    EXPECT_EQ(StringHelper::Replace("abc", "", "x"), "abc");
    // Just the plain space is removed; the tab stays.
    EXPECT_EQ(StringHelper::RemoveAllSpaces(" a b\tc "), "ab\tc");

    // Empty fields are kept, so n commas give n + 1 fields. Empty text therefore yields one empty
    // field, and a trailing comma adds an empty one that code reading ids has to expect.
    EXPECT_EQ(StringHelper::GetSplit("1,,2"), (std::vector<std::string>{"1", "", "2"}));
    EXPECT_EQ(StringHelper::GetSplit(""), (std::vector<std::string>{""}));
    EXPECT_EQ(StringHelper::GetSplit("101,"), (std::vector<std::string>{"101", ""}));

    EXPECT_EQ(StringHelper::ToResPath("Hit"), "Prefab/Effect/PinballCombo/Hit");
}

TEST(StringHelperText, DisplayWidthCountsWideCodeUnitsTwice) {
    EXPECT_EQ(StringHelper::Length(""), 0);
    // Width is neither bytes nor characters: two narrow letters count 1 apiece and the ideograph
    // 2, which makes 4, though the text takes five bytes in UTF-8.
    EXPECT_EQ(StringHelper::Length("ab\u4e2d"), 4);
    // 0x7F is the last narrow code unit and 0x80, on the next line, the first wide one.
    EXPECT_EQ(StringHelper::Length("\x7f"), 1);
    EXPECT_EQ(StringHelper::Length("\u0080"), 2);
    EXPECT_EQ(StringHelper::Length("\U0001F600"), 4);  // two code units, both wide
}

TEST(StringHelperText, InputReviseDropsWholeCharacters) {
    // The limit is a display width, and characters are dropped from the end until the rest fits.
    // The whole text is 6 wide, so a limit of 4 leaves the two ideographs.
    EXPECT_EQ(StringHelper::InputRevise("\u4e2d\u6587ab", 4), "\u4e2d\u6587");
    EXPECT_EQ(StringHelper::InputRevise("\u4e2d\u6587ab", 6), "\u4e2d\u6587ab");
    EXPECT_EQ(StringHelper::InputRevise("\u4e2d\u6587ab", 99), "\u4e2d\u6587ab");
    // The second ideograph would bring the width to 4, so the result stops at 2 and leaves one
    // column unused.
    EXPECT_EQ(StringHelper::InputRevise("\u4e2d\u6587ab", 3), "\u4e2d");
    // A surrogate pair goes at once: never half an emoji.
    EXPECT_EQ(StringHelper::InputRevise("a\U0001F600", 3), "a");
    EXPECT_EQ(StringHelper::InputRevise("a\U0001F600", 5), "a\U0001F600");
    EXPECT_EQ(StringHelper::InputRevise("abc", 0), "");
    EXPECT_EQ(StringHelper::InputRevise("abc", -1), "");
}

TEST(StringHelperText, CharacterClassTests) {
    // The test looks for a character that is not a digit, and empty text has none. A true result
    // thus doesn't promise a number that can be parsed.
    EXPECT_TRUE(StringHelper::IsInteger(""));
    EXPECT_TRUE(StringHelper::IsInteger("0123"));
    EXPECT_FALSE(StringHelper::IsInteger("-1"));
    EXPECT_FALSE(StringHelper::IsInteger("1.5"));
    EXPECT_FALSE(StringHelper::IsInteger("12 "));

    // One character between U+4E00 and U+9FA5, both ends included, is enough.
    EXPECT_TRUE(StringHelper::HasChinese("abc\u4e00"));
    EXPECT_TRUE(StringHelper::HasChinese("\u9fa5"));
    EXPECT_FALSE(StringHelper::HasChinese("\u9fa6\u3002abc"));  // past the range; a full stop

    // Here the whole text has to consist of ASCII letters and digits, which empty text does
    // trivially.
    EXPECT_TRUE(StringHelper::IsEnglishOrNumber(""));
    EXPECT_TRUE(StringHelper::IsEnglishOrNumber("Abc09"));
    EXPECT_FALSE(StringHelper::IsEnglishOrNumber("ab_c"));
    EXPECT_FALSE(StringHelper::IsEnglishOrNumber("ab\u4e2d"));
}

TEST(StringHelperText, RemoverSpecificCharRemovesTheWholeClass) {
    // Feeding the class to its own filter covers its members at once, including ones added later.
    EXPECT_EQ(StringHelper::RemoverSpecificChar(std::string(StringHelper::SpecificChar)), "");
    // The middle dot, the full-width exclamation mark, the space, the hyphen and the underscore
    // go; the letters and ideographs close up.
    EXPECT_EQ(StringHelper::RemoverSpecificChar("\u5f20\u4e09\u00b7\u674e\u56db\uff01 a-b_c"),
              "\u5f20\u4e09\u674e\u56dbabc");
    EXPECT_EQ(StringHelper::RemoverSpecificChar("\u300a\u540d\u300b\u201c\u5b57\u201d"),
              "\u540d\u5b57");
    EXPECT_EQ(StringHelper::RemoverSpecificChar("a\tb\u3000c"), "a\tb\u3000c");  // not in the class
}

TEST(StringHelperText, ToFormatReplacesNumberedPlaceholdersInOrder) {
    EXPECT_EQ(StringHelper::ToFormat("{1}-{0}", {"a", "b"}), "b-a");
    // An index without an argument leaves its placeholder in the text instead of failing.
    EXPECT_EQ(StringHelper::ToFormat("{0}{2}", {"a", "b"}), "a{2}");
    EXPECT_EQ(StringHelper::ToFormat("", {"a"}), "");
    EXPECT_EQ(StringHelper::ToFormat("{0} {1}", {2.5f, 3}), "2.5 3");
    // Later replacements see earlier results; specifiers and braces mean nothing here.
    EXPECT_EQ(StringHelper::ToFormat("{0}", {"{1}", "x"}), "x");
    // "{0:F2}" does not contain the literal "{0}", so it stays. In "{{0}}" the inner part becomes
    // 1 and the outer braces remain; the "{1}" this forms has no second argument to replace it.
    EXPECT_EQ(StringHelper::ToFormat("{0:F2} {{0}}", {1.0f}), "{0:F2} {1}");
}

TEST(StringHelperText, ToChineseWritesStandardNumerals) {
    struct Case {
        int64_t num;
        const char* expected;
    };
    // A leading ten drops its "one", as in 10 and 100000, but keeps it after a higher digit, as in
    // 110. A gap between digits takes a single zero sign however long it is, as in 100000001,
    // while trailing zeros write nothing. 110000000 needs no zero sign, because the thousands
    // place of its second group is filled.
    for (const Case& c : std::vector<Case>{
             {0, "\u96f6"},                                      // 零
             {7, "\u4e03"},                                      // 七
             {10, "\u5341"},                                     // 十
             {11, "\u5341\u4e00"},                               // 十一
             {20, "\u4e8c\u5341"},                               // 二十
             {100, "\u4e00\u767e"},                              // 一百
             {105, "\u4e00\u767e\u96f6\u4e94"},                  // 一百零五
             {110, "\u4e00\u767e\u4e00\u5341"},                  // 一百一十
             {1001, "\u4e00\u5343\u96f6\u4e00"},                 // 一千零一
             {1010, "\u4e00\u5343\u96f6\u4e00\u5341"},           // 一千零一十
             {10000, "\u4e00\u4e07"},                            // 一万
             {10010, "\u4e00\u4e07\u96f6\u4e00\u5341"},          // 一万零一十
             {100000, "\u5341\u4e07"},                           // 十万
             {12345, "\u4e00\u4e07\u4e8c\u5343\u4e09\u767e\u56db\u5341\u4e94"},
             {1000001, "\u4e00\u767e\u4e07\u96f6\u4e00"},        // 一百万零一
             {20030000, "\u4e8c\u5343\u96f6\u4e09\u4e07"},       // 二千零三万
             {100000000, "\u4e00\u4ebf"},                        // 一亿
             {100000001, "\u4e00\u4ebf\u96f6\u4e00"},            // 一亿零一
             {110000000, "\u4e00\u4ebf\u4e00\u5343\u4e07"},      // 一亿一千万
             {999999999, "\u4e5d\u4ebf\u4e5d\u5343\u4e5d\u767e\u4e5d\u5341\u4e5d\u4e07"
                         "\u4e5d\u5343\u4e5d\u767e\u4e5d\u5341\u4e5d"}}) {
        EXPECT_EQ(StringHelper::ToChinese(c.num), c.expected) << c.num;
    }
    // The accepted range runs from 0 to 999999999; these two lie one step outside it.
    EXPECT_THROW(StringHelper::ToChinese(-1), std::out_of_range);
    EXPECT_THROW(StringHelper::ToChinese(1000000000), std::out_of_range);
}

TEST(StringHelperText, Sha256OfUtf8Bytes) {
    EXPECT_EQ(StringHelper::sha256(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(StringHelper::sha256("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the length no longer fits the first block.
    EXPECT_EQ(StringHelper::sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // The two ideographs are hashed as six UTF-8 bytes, so the digest depends on the encoding of
    // the text.
    EXPECT_EQ(StringHelper::sha256("\u4e2d\u6587"),
              "72726d8818f693066ceb69afa364218b692e62ea92b385782363780f47529c21");
    // A million bytes fill exactly 15625 blocks of 64, so the padding takes up a further block of
    // its own.
    EXPECT_EQ(StringHelper::sha256(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

}  // namespace
