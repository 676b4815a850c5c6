// A UI text label: a graphic that draws a text in a font, size and style, aligned in its
// rectangle, with rich-text markup (RichText.h) unless supportRichText is off.
//
// Lines come from TextGenerator over the rectangle's width; with horizontalOverflow Wrap the text
// wraps there, with Overflow it runs on. The preferred size for layouts is the unwrapped width
// and the height of the lines at the width the label has when asked (the vertical pass of a
// layout runs after the horizontal one has set that width, LayoutRebuilder.h).
// Without a font the default font is meant; the size is fontSize either way.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextGenerator.h"

namespace platform {

class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };

    static constexpr std::array<std::string_view, 4> kStyleNames = {"Normal", "Bold", "Italic",
                                                                    "BoldAndItalic"};
    static constexpr std::array<std::string_view, 2> kHorizontalWrapNames = {"Wrap", "Overflow"};
    static constexpr std::array<std::string_view, 2> kVerticalWrapNames = {"Truncate",
                                                                           "Overflow"};

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { SetSized(_text, std::move(text)); }
    const std::shared_ptr<const Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<const Font> font) { SetSized(_font, std::move(font)); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { SetSized(_fontSize, size > 0 ? size : 1); }
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style) { SetSized(_fontStyle, style); }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float v) { SetSized(_lineSpacing, v); }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { SetDrawn(_alignment, a); }
    bool SupportRichText() const { return _supportRichText; }
    void SetSupportRichText(bool v) { SetSized(_supportRichText, v); }
    HorizontalWrap HorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrap w) { SetSized(_horizontalOverflow, w); }
    VerticalWrap VerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrap w) { SetSized(_verticalOverflow, w); }

    // The layout settings at a given width (the rectangle's width by default).
    TextSettings Settings() const;
    TextSettings SettingsAt(float width) const;
    // The lines as drawn in the current rectangle.
    std::vector<TextLine> Lines() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    ILayoutElement* AsLayoutElement() override { return this; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::string _text;
    std::shared_ptr<const Font> _font;
    int32_t _fontSize = 32;
    FontStyle _fontStyle = FontStyle::Normal;
    float _lineSpacing = 1.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _supportRichText = true;
    HorizontalWrap _horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap _verticalOverflow = VerticalWrap::Truncate;

    // Layout asks for the same sizes many times a frame; remember the last answer with what it
    // was computed from (the text, the settings and, for the height, the width).
    struct Measured {
        std::string text;
        TextSettings settings;
        int generation = 0;
        float value = -1.0f;
    };
    bool Matches(const Measured& m, const TextSettings& s, bool useWidth) const;
    mutable Measured _width;
    mutable Measured _height;
};

}  // namespace platform
