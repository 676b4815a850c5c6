// The shipped font descriptors find an installed Chinese face, and text is measured in it.
#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/Font.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/MeasurerScope.h"
#include "platform/sdl/TtfTextMeasurer.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Text.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;
using platform::sdl::FontCache;
using platform::sdl::TtfTextMeasurer;

class FontCacheTest : public UITest {};

TEST_F(FontCacheTest, TheFloatingNumberFontsResolveToAChineseFace) {
    auto fonts = std::make_shared<FontCache>();
    ASSERT_TRUE(fonts->Ok());
    TtfTextMeasurer measurer(fonts);
    for (const char* name : {"NormalFont", "CritFont", "SkillFont", "HealFont"}) {
        SCOPED_TRACE(name);
        auto font = Font::Load(std::string("Font/") + name);
        ASSERT_NE(font, nullptr);
        EXPECT_GE(fonts->FaceOf(font.get()), 0);
        // A CJK character is about one em wide, a digit about half of that.
        float wide = measurer.Advance(U'伤', font->Size(), font->Style(), font.get());
        float digit = measurer.Advance(U'7', font->Size(), font->Style(), font.get());
        EXPECT_NEAR(wide, static_cast<float>(font->Size()), font->Size() * 0.15f);
        EXPECT_GT(digit, 0.0f);
        EXPECT_LT(digit, wide);
        EXPECT_GE(measurer.LineHeight(font->Size(), font.get()), static_cast<float>(font->Size()));
    }
}

TEST_F(FontCacheTest, AnUninstalledFamilyFallsBackToTheDefaultFace) {
    FontCache fonts;
    ASSERT_TRUE(fonts.Ok());
    auto missing = Font::Create("No Such Typeface 9000");
    EXPECT_EQ(fonts.FaceOf(missing.get()), fonts.DefaultFace());
    EXPECT_EQ(fonts.FaceOf(nullptr), fonts.DefaultFace());
}

TEST_F(FontCacheTest, LayoutMeasuresWithTheRealFaceWhileTheScopeLives) {
    Text* text = MakeNode("Text", MakeCanvas(), {0, 0}, {400, 100})->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("iii");
    const float fixed = text->PreferredWidth();  // the headless metric: half an em each
    EXPECT_FLOAT_EQ(fixed, 60.0f);
    {
        auto fonts = std::make_shared<FontCache>();
        ASSERT_TRUE(fonts->Ok());
        sdl::MeasurerScope scope(std::make_shared<TtfTextMeasurer>(fonts));
        // A real "i" is far narrower than half an em.
        EXPECT_LT(text->PreferredWidth(), fixed * 0.8f);
    }
    EXPECT_FLOAT_EQ(text->PreferredWidth(), fixed);
}

}  // namespace
