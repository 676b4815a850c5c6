// A font asset: which typeface the front end draws a text with, at what default size and style,
// and with what outline. Headless runs measure text with a fixed metric (FontMetrics.h), so the
// family is only carried.
//
// "Font/NormalFont" loads assets/Font/NormalFont.font.json:
//   { "family": "Noto Sans CJK SC",   the typeface's name, required
//     "size": 32,                     default size in canvas units, optional (default 32)
//     "style": "Normal",              Normal, Bold, Italic or BoldAndItalic, optional
//     "outline": { "color": "#000000", "width": 2 } }   optional
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Color.h"

namespace platform {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Font {
public:
    // Null when the path has no font file; a malformed one logs a warning.
    static std::shared_ptr<const Font> Load(std::string_view path);
    static std::shared_ptr<const Font> Create(std::string family, int size = 32,
                                              FontStyle style = FontStyle::Normal);

    const std::string& Path() const { return _path; }
    const std::string& Family() const { return _family; }
    int Size() const { return _size; }
    FontStyle Style() const { return _style; }
    bool HasOutline() const { return _outlineWidth > 0.0f; }
    Color OutlineColor() const { return _outlineColor; }
    float OutlineWidth() const { return _outlineWidth; }

private:
    Font() = default;

    std::string _path;
    std::string _family;
    int _size = 32;
    FontStyle _style = FontStyle::Normal;
    Color _outlineColor = Color::Black();
    float _outlineWidth = 0.0f;
};

}  // namespace platform
