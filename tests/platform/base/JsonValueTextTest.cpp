// The one way error messages quote a JSON value: bounded whatever the value holds, never
// walking into it, with bytes that are not UTF-8 made visible.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/base/JsonValueText.h"

namespace {

using platform::JsonValueText;

// A value nested depth arrays deep, built from its text as a damaged file would give it.
nlohmann::json Nested(std::size_t depth) {
    return nlohmann::json::parse(std::string(depth, '[') + std::string(depth, ']'));
}

TEST(JsonValueTextTest, ScalarsAreWrittenAsJsonWritesThem) {
    struct Case {
        nlohmann::json value;
        std::string text;
    };
    const Case cases[] = {
        {nullptr, "null"},
        {true, "true"},
        {false, "false"},
        {12, "12"},
        {-3, "-3"},
        {1.5, "1.5"},
        {"s1", "\"s1\""},
        {"say \"hi\"\n", "\"say \\\"hi\\\"\\n\""},
        {"火球", "\"火球\""},
        {nlohmann::json::array(), "an array of 0 elements"},
        {nlohmann::json::array({1}), "an array of 1 element"},
        {nlohmann::json::object({{"a", 1}, {"b", {1, 2}}}), "an object of 2 keys"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonValueText::Of(c.value), c.text);
}

TEST(JsonValueTextTest, ALongTextIsCutAtEightyCharactersNeverInsideOne) {
    EXPECT_EQ(JsonValueText::Of(std::string(10'000'000, 'x')),
              "\"" + std::string(80, 'x') + "...\"");
    EXPECT_EQ(JsonValueText::Of(std::string(80, 'x')), "\"" + std::string(80, 'x') + "\"");
    // 81 three-byte characters: 80 of them whole, then the cut.
    std::string wide;
    for (int i = 0; i < 81; ++i) wide += "火";
    const std::string text = JsonValueText::Cut(wide);
    EXPECT_EQ(text, wide.substr(0, 80 * 3) + "...");
}

TEST(JsonValueTextTest, BytesThatAreNotUtf8AreShownAsEscapes) {
    EXPECT_EQ(JsonValueText::Quote(std::string("a\xFF" "b\xE7\x81", 5)), "\"a\\xFFb\\xE7\\x81\"");
    EXPECT_EQ(JsonValueText::Quote("\xEF\xBF\xBD"), "\"\xEF\xBF\xBD\"")
        << "a real replacement character is text, not a bad byte";
    EXPECT_EQ(JsonValueText::Cut(std::string("k\0v", 3)), "k\\x00v");
}

TEST(JsonValueTextTest, ADeeplyNestedValueGivesItsKindAndSizeWithoutWalkingIt) {
    const nlohmann::json deep = Nested(100'000);
    EXPECT_EQ(JsonValueText::Of(deep), "an array of 1 element");
    const nlohmann::json object = nlohmann::json::parse(
        "{\"id\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}");
    EXPECT_EQ(JsonValueText::Of(object), "an object of 1 key");
}

}  // namespace
