// Float texts of the debug form: fewest digits that read back, positional, "." decimal point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "config/FloatText.h"

namespace {

using QuarnConfig::FloatText;

TEST(FloatTextTest, ShortestPositionalText) {
    const std::vector<std::pair<float, const char*>> cases = {
        {2.0f, "2"},
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {-0.25f, "-0.25"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {100.0f, "100"},
        {16777216.0f, "16777216"},
        {1e20f, "100000000000000000000"},
        {1e-7f, "0.0000001"},
        {123456.7f, "123456.7"},
        {std::numeric_limits<float>::max(), "340282350000000000000000000000000000000"},
        {std::numeric_limits<float>::denorm_min(),
         "0.000000000000000000000000000000000000000000001"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FloatText(value), text);
    }
}

// Every text reads back to its float, with no exponent, across the whole range of bit patterns.
TEST(FloatTextTest, EveryFloatReadsBackWithoutExponent) {
    std::uint32_t bits = 0x9E3779B9u;
    for (int i = 0; i < 20000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        float value;
        std::memcpy(&value, &bits, sizeof(value));
        if (!std::isfinite(value))
            continue;
        std::string text = FloatText(value);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), value);
    }
}

}  // namespace
