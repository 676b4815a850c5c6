/*
 * Gathers a text component's fields into one settings value, which the text generator uses both to
 * break lines and to measure. Sharing that value keeps measured sizes in step with the lines laid
 * out. The same fields are exposed by name to field visitors.
 */
#include "platform/Text.h"

#include <algorithm>

#include "platform/FieldVisitor.h"
#include "platform/RectTransform.h"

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

// Wrapping is turned off, so the zero width passed in does not limit the lines.
float Text::PreferredWidth() const {
    TextSettings s = SettingsAt(0.0f);
    s.wrap = false;
    return TextGenerator::PreferredSize(_text, s).x;
}

// Height depends on the rectangle's current width when wrapping is on, so the width must be
// settled first.
float Text::PreferredHeight() const { return TextGenerator::PreferredSize(_text, Settings()).y; }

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
