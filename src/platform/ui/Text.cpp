/*
 * Feeds the label's fields to TextGenerator and caches its preferred sizes. The settings builders
 * gather the fields into one TextSettings; drawing and both size queries go through it, so they
 * measure the same text in the same way. The two mutable caches are filled on demand by const
 * calls and checked by comparing their inputs.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/FontMetrics.h"

namespace platform {

TextSettings Text::Settings() const { return SettingsAt(GetRectTransform().GetRect().width); }

TextSettings Text::SettingsAt(float width) const {
    TextSettings s;
    s.font = _font.get();
    s.fontSize = _fontSize;
    s.style = _fontStyle;
    s.lineSpacing = _lineSpacing;
    s.richText = _supportRichText;
    s.wrap = _horizontalOverflow == HorizontalWrap::Wrap;
    s.width = width;
    s.color = GetColor();
    return s;
}

std::vector<TextLine> Text::Lines() const { return TextGenerator::Layout(_text, Settings()); }

// A negative value marks a cache that was never filled. The generation check drops sizes taken
// under earlier font metrics. Colour is not compared because it changes no size, and the width
// counts only when the text wraps.
bool Text::Matches(const Measured& m, const TextSettings& s, bool useWidth) const {
    const TextSettings& o = m.settings;
    return m.value >= 0.0f && m.generation == FontMetrics::Generation() && m.text == _text &&
           o.font == s.font && o.fontSize == s.fontSize &&
           o.style == s.style && o.lineSpacing == s.lineSpacing && o.richText == s.richText &&
           o.wrap == s.wrap && (!useWidth || !s.wrap || o.width == s.width);
}

float Text::PreferredWidth() const {
    TextSettings s = SettingsAt(0.0f);
    // With wrapping off and the width fixed at 0, resizing the rectangle leaves this cache valid.
    s.wrap = false;
    if (!Matches(_width, s, false)) {
        _width = {_text, s, FontMetrics::Generation(), TextGenerator::PreferredWidth(_text, s)};
    }
    return _width.value;
}

float Text::PreferredHeight() const {
    TextSettings s = Settings();
    if (!Matches(_height, s, true)) {
        _height = {_text, s, FontMetrics::Generation(), TextGenerator::PreferredHeight(_text, s)};
    }
    return _height.value;
}

void Text::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("text", _text);
    v.Field("font", _font);
    v.Field("fontSize", _fontSize);
    v.Enum("fontStyle", _fontStyle, kStyleNames);
    v.Field("lineSpacing", _lineSpacing);
    v.Enum("alignment", _alignment, kTextAnchorNames);
    v.Field("supportRichText", _supportRichText);
    v.Enum("horizontalOverflow", _horizontalOverflow, kHorizontalWrapNames);
    v.Enum("verticalOverflow", _verticalOverflow, kVerticalWrapNames);
}

}  // namespace platform
