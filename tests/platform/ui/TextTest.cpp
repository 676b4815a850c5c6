/*
 * Checks text measuring, wrapping, tag parsing, gradual reveal and character counting with a
 * metric that needs no real font. At font size 20 a Latin character advances 10, a full-width one
 * 20, and a line is 20 high, so the expected sizes can be worked out by hand. The earlier tests
 * call the layout, tag and encoding functions directly; the last one goes through a Text component
 * and then swaps the metric for its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Utf16.h"
#include "platform/base/Utf8.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextGenerator.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

class TextTest : public UITest {};

TextSettings At(float width, int size = 20) {
    TextSettings s;
    s.fontSize = size;
    s.width = width;
    return s;
}

// The runs of a line are joined, so a comparison sees where lines break but not how they are
// styled.
std::vector<std::string> LineTexts(std::string_view text, const TextSettings& s) {
    std::vector<std::string> out;
    for (const TextLine& line : TextGenerator::Layout(text, s)) {
        std::string joined;
        for (const TextRun& r : line.runs) joined += r.text;
        out.push_back(joined);
    }
    return out;
}

TEST_F(TextTest, TheHeadlessMetricIsHalfWidthLatinAndFullWidthCJK) {
    TextSettings s = At(0);
    s.wrap = false;
    EXPECT_EQ(TextGenerator::PreferredSize("abc", s), Vector2(30, 20));
    EXPECT_EQ(TextGenerator::PreferredSize("确定", s), Vector2(40, 20));
    // Width is that of the widest line and height the sum of the lines: 2 * 20 + 2 * 10 = 60 and 3
    // * 20 = 60, over two lines of 20.
    EXPECT_EQ(TextGenerator::PreferredSize("金币x3\n第二行", s), Vector2(60, 40));
    // Tags take no room; a bigger size makes its characters wider and its line taller.
    EXPECT_EQ(TextGenerator::PreferredSize("<color=#FF0000>ab</color><size=40>c</size>", s),
              Vector2(40, 40));
    EXPECT_EQ(TextGenerator::PreferredSize("", s), Vector2(0, 0));
}

TEST_F(TextTest, LinesWrapAtSpacesOrBetweenFullWidthCharacters) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // At size 20, "one two" takes 70 of 80, and the space at the break is dropped. The last case
    // needs 12 * 10 = 120, exactly the width, and stays whole.
    const Case cases[] = {
        {"one two three", 80, {"one two", "three"}},
        {"一二三四五", 60, {"一二三", "四五"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},  // one long word breaks where it must
        {"攻击 +10", 40, {"攻击", "+10"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"fits exactly", 120, {"fits exactly"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LineTexts(c.text, At(c.width)), c.lines);
    }
}

TEST_F(TextTest, RichTextSplitsIntoStyledRuns) {
    auto runs = RichText::Parse("普通<color=#FF000080>红<b>粗</b></color><i>斜", Color::White());
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "普通");
    EXPECT_EQ(runs[0].color, Color::White());
    EXPECT_EQ(runs[1].text, "红");
    // The last two of the eight hex digits are alpha: 80 is 128 of 255.
    EXPECT_NEAR(runs[1].color.a, 128 / 255.0f, 1e-6f);
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[2].color, runs[1].color);
    EXPECT_TRUE(runs[3].italic);
    EXPECT_EQ(runs[3].color, Color::White());
    // Not a well-formed tag: shown as it is. A stray closing tag is dropped.
    EXPECT_EQ(RichText::StripTags("<color=#ffbb000>x</b>y"), "<color=#ffbb000>xy");
    EXPECT_EQ(RichText::VisibleLength("<color=red>金</color>币"), 2u);
}

TEST_F(TextTest, RevealingNeverCutsATagOrACharacter) {
    const std::string text = "得到<color=#FFC753>金币</color>x<b>5</b>";
    size_t n = RichText::VisibleLength(text);
    ASSERT_EQ(n, 6u);
    for (size_t k = 0; k <= n; ++k) {
        SCOPED_TRACE(k);
        std::string shown = RichText::Reveal(text, k);
        EXPECT_EQ(RichText::VisibleLength(shown), k);
        // Every tag that opened is closed again.
        std::string stripped = RichText::StripTags(shown);
        // StripTags leaves malformed tags visible, so a '<' found here would mean that the cut
        // went through a tag.
        EXPECT_EQ(stripped.find('<'), std::string::npos);
    }
    EXPECT_EQ(RichText::Reveal(text, 3), "得到<color=#FFC753>金</color>");
    EXPECT_EQ(RichText::Reveal(text, n), text);
    EXPECT_EQ(RichText::RestAfter("旧的文字", 2), "文字");
    EXPECT_EQ(RichText::RestAfter(text, 2), "<color=#FFC753>金币</color>x<b>5</b>");
}

TEST_F(TextTest, TextLengthsCountUtf16UnitsAndNeverSplitACharacter) {
    const std::string s = "a\xF0\x9F\x98\x80\xE4\xB8\xAD";  // a, an emoji, 中
    EXPECT_EQ(Utf8::CodePointCount(s), 3u);
    EXPECT_EQ(Utf16::Length(s), 4u);
    // The emoji takes two UTF-16 units, so a prefix of 2 would end inside it and stops after "a"
    // instead.
    EXPECT_EQ(Utf16::Prefix(s, 2), "a");
    EXPECT_EQ(Utf16::Prefix(s, 3), "a\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16::DropLast(s).size(), 5u);
    // Broken bytes read as replacement characters, one byte each, and the walk ends.
    const std::string broken = "\xE4\xB8" "x\xFF";
    // E4 and B8 lack their third byte and FF never occurs in UTF-8; each counts as one, and x
    // makes four.
    EXPECT_EQ(Utf8::CodePointCount(broken), 4u);
}

TEST_F(TextTest, ALabelMeasuresItselfAtItsOwnWidth) {
    GameObject* go = MakeNode("Label", nullptr, {0, 0}, {100, 10});
    Text* text = go->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("技能伤害提升十点");
    // Eight characters of 20 make 160: the preferred width ignores the node's own width of 100.
    EXPECT_EQ(text->PreferredWidth(), 160.0f);
    EXPECT_EQ(text->PreferredHeight(), 40.0f);  // wraps to two lines at 100
    text->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    EXPECT_EQ(text->PreferredHeight(), 20.0f);
    text->SetLineSpacing(1.5f);
    EXPECT_EQ(text->Lines().size(), 1u);
    EXPECT_EQ(text->Lines()[0].height, 30.0f);

    // The front end's own measurer replaces the fixed metric, and sizes follow at once.
    struct Wide : TextMeasurer {
        float Advance(char32_t, int size, FontStyle, const Font*) const override { return size; }
        float LineHeight(int size, const Font*) const override { return size * 1.25f; }
    };
    text->SetText("ab");
    // Reading the width with the old metric first means that a remembered value would show up
    // after the swap.
    EXPECT_EQ(text->PreferredWidth(), 20.0f);
    FontMetrics::SetMeasurer(std::make_unique<Wide>());
    EXPECT_EQ(text->PreferredWidth(), 40.0f);
}

}  // namespace
