// The one composite formatter behind ToLanguage and the skill descriptions, and the number
// texts it writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/CompositeFormat.h"
#include "core/FormatError.h"
#include "core/LanguageExtension.h"
#include "core/NumberFormat.h"

namespace {

TEST(LanguageExtension, TextWithoutArgumentsComesBackUnchanged) {
    const std::string text = "{0} \u653b\u901f {{ } stays";  // not a valid format: not parsed
    EXPECT_EQ(LanguageExtension::ToLanguage(text), text);
    EXPECT_EQ(LanguageExtension::ToLanguage(std::string()), "");
}

// Runs one table through the overload that takes a list of arguments. The literal types matter,
// because a float is written with up to 7 significant digits and a double with up to 15.
TEST(LanguageExtension, FormatsItemsWithTheirSpecifiers) {
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
    };
    // Halves round away from zero: 2.5 with F0 gives 3, and -0.25 with f1 gives -0.3. 2.675f gives
    // 2.68 even though the nearest float lies slightly below 2.675. In "{{{0}}}" the outer pairs
    // are escaped braces, which leaves "{1}".
    const std::vector<Case> cases = {
        {"{0}/{1}", {5, 3}, "5/3"},
        {"\u653b\u901f\uff1a{0}", {1.5f}, "\u653b\u901f\uff1a1.5"},
        {"\u51b7\u5374\u65f6\u95f4\uff1a{0} \u79d2",
         {12.5f},
         "\u51b7\u5374\u65f6\u95f4\uff1a12.5 \u79d2"},
        {"{1:F2}|{0}", {"a", 2.675f}, "2.68|a"},
        {"{0:F}", {12.5f}, "12.50"},
        {"{0:F0}", {2.5f}, "3"},
        {"{0:f1}", {-0.25f}, "-0.3"},
        {"{0:F3}", {7}, "7.000"},
        {"{0:0.##}", {12.345f}, "12.35"},
        {"{0:0.##}", {3.0f}, "3"},
        {"{0:0.00}", {0.5f}, "0.50"},
        {"{0:#,0}", {1234567}, "1,234,567"},
        {"{0:0.#%}", {0.1234f}, "12.3%"},
        {"{{{0}}}", {1}, "{1}"},
        {"}}{{", {1}, "}{"},
        {"{0}{0}", {"ab"}, "abab"},
        {"{0}", {0.1f}, "0.1"},  // the float's 7 digits, not 0.100000001
        {"{0}", {0.1}, "0.1"},   // a double at 15 digits
        {"{0}", {1e7f}, "1E+07"},
        {"{0}", {0.00001f}, "1E-05"},
        {"{0}", {0.0001f}, "0.0001"},
        {"{0}", {123456.7f}, "123456.7"},
        {"{0}", {-0.0f}, "0"},
        {"{0}", {true}, "True"},
        {"{0}", {static_cast<const char*>(nullptr)}, ""},
        {"{0}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
        {"{0:F2}", {"text"}, "text"},  // texts ignore a valid specifier
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageExtension::ToLanguage(c.format, c.args), c.expected) << c.format;
    }
    // The variadic overload, with an int, an unsigned and a double in one call.
    EXPECT_EQ(LanguageExtension::ToLanguage("{0}+{1}={2:F1}", 1, 2u, 3.0), "1+2=3.0");
}

TEST(LanguageExtension, MalformedFormatsRaiseTheFormatError) {
    // One argument is passed, so "{1}" fails for its index and not for its form. Spaces, alignment
    // such as "{0,5}" and F with four decimals are refused as well, although F3 is accepted in the
    // table above.
    for (const char* bad : {"{", "}", "a}b", "{0", "{x}", "{}", "{ 0}", "{0 }", "{0,5}", "{0:F2",
                            "{0:{}", "{1}", "{0:F4}", "{0:N2}", "{0:E}", "{0:X}", "{0:0.#e}",
                            "{0:,0}", "{0:0,}", "{0:%}", "{9999999}"}) {
        EXPECT_THROW(LanguageExtension::ToLanguage(bad, 1.5f), FormatError) << bad;
    }
    // A specifier is checked even where the argument would not use it.
    EXPECT_THROW(LanguageExtension::ToLanguage("{0:Q}", "text"), FormatError);
}

TEST(NumberFormat, CustomPatternsOfTheZeroHashFamily) {
    struct Case {
        float value;
        const char* pattern;
        const char* expected;
    };
    // A "#" writes nothing for a zero digit, so 0 becomes an empty text, while "000" pads 7 to
    // "007". A percent sign multiplies by 100 first, so 0.125 becomes 12.5%. A negative value that
    // rounds to zero loses its minus sign.
    for (const Case& c : std::vector<Case>{{0.5f, "#.##", ".5"},
                                           {0.0f, "#", ""},
                                           {0.0f, "0.##", "0"},
                                           {7.0f, "000", "007"},
                                           {1234.5f, "#,##0.0", "1,234.5"},
                                           {-1234.5f, "#,0", "-1,235"},
                                           {0.999f, "0.##", "1"},
                                           {-0.001f, "0.##", "0"},
                                           {0.125f, "0.##%", "12.5%"},
                                           {1.0f, "0.00%", "100.00%"}}) {
        EXPECT_EQ(NumberFormat::Custom(c.value, c.pattern), c.expected) << c.pattern;
    }
}

TEST(NumberFormat, GeneralFormSwitchesToExponentsAtTheEdges) {
    EXPECT_EQ(NumberFormat::General(9999999.0f), "9999999");
    // Seven digits still fit the plain form. This eight-digit value is rounded to seven
    // significant digits and gets an exponent.
    EXPECT_EQ(NumberFormat::General(12345678.0f), "1.234568E+07");
    EXPECT_EQ(NumberFormat::General(0.00012345f), "0.00012345");
    // On the small side 0.0001 and up stay plain, and this value lies below that.
    EXPECT_EQ(NumberFormat::General(0.000012345f), "1.2345E-05");
    EXPECT_EQ(NumberFormat::General(-3.4028235e38f), "-3.402823E+38");
    // The literal becomes the smallest positive float, whose seven digits read 1.401298 and not 1.
    EXPECT_EQ(NumberFormat::General(1e-45f), "1.401298E-45");
}

}  // namespace
