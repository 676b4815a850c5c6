/*
 * Resolves font families to font files through fontconfig and keeps the SDL_ttf handles opened
 * from them. A family becomes an index into the face list, and that index with size, style and
 * outline selects a handle. Both steps are cached, failures included, so repeated requests do no
 * new lookup or file access. The constructor must find a default face, because families that
 * cannot be resolved fall back to it.
 */
#include "platform/sdl/FontCache.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/sdl/LeakSuppressions.h"

namespace platform::sdl {
namespace {

// Asks fontconfig for the best match of the family (any family when empty) that covers Chinese.
// Empty when fontconfig knows no font at all.
bool MatchFont(const std::string& family, std::string& file, long& index) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr)
        return false;
    if (!family.empty()) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    // The pattern holds its own copy of the language set, so this one can go at once.
    FcLangSetDestroy(langs);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must come before the match: they apply the configured rules and fill in
    // the values the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // This returns the closest font rather than an exact one, so a family that is not installed
    // normally still yields a file.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr)
        return false;
    FcChar8* path = nullptr;
    int faceIndex = 0;
    bool found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr;
    if (found) {
        // The path belongs to the match pattern, so it is copied before that pattern is destroyed.
        file = reinterpret_cast<const char*>(path);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex) != FcResultMatch)
            faceIndex = 0;
        index = faceIndex;
    }
    FcPatternDestroy(match);
    return found;
}

int TtfStyle(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return TTF_STYLE_BOLD;
        case FontStyle::Italic:
            return TTF_STYLE_ITALIC;
        case FontStyle::BoldAndItalic:
            return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        case FontStyle::Normal:
            break;
    }
    return TTF_STYLE_NORMAL;
}

}  // namespace

FontCache::FontCache() {
    // Links the suppressions of fontconfig's own leaks wherever fonts are used.
    (void)LeakSuppressions::List();
    if (TTF_Init() != 0) {
        Log::Error(std::string("fonts: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    // Set before fontconfig starts, so the destructor balances TTF_Init even when fontconfig
    // fails.
    _ok = true;
    if (!FcInit()) {
        Log::Error("fonts: fontconfig did not start");
        return;
    }
    _defaultFace = Locate("");
    if (_defaultFace < 0)
        Log::Error("fonts: no installed font was found; texts are not drawn");
}

FontCache::~FontCache() {
    for (auto& [key, handle] : _handles) {
        // Failed opens are stored as null. The handles must be closed before TTF_Quit shuts the
        // library down.
        if (handle != nullptr)
            TTF_CloseFont(handle);
    }
    _handles.clear();
    if (_ok)
        TTF_Quit();
}

FontStyle FontCache::EffectiveStyle(FontStyle style, const Font* font) {
    if (font == nullptr || font->Style() == FontStyle::Normal)
        return style;
    // BoldAndItalic counts as having either part, so a bold text in an italic font comes out as
    // BoldAndItalic.
    auto has = [](FontStyle s, FontStyle part) {
        return s == part || s == FontStyle::BoldAndItalic;
    };
    bool bold = has(style, FontStyle::Bold) || has(font->Style(), FontStyle::Bold);
    bool italic = has(style, FontStyle::Italic) || has(font->Style(), FontStyle::Italic);
    if (bold && italic)
        return FontStyle::BoldAndItalic;
    return bold ? FontStyle::Bold : (italic ? FontStyle::Italic : FontStyle::Normal);
}

// Families that resolve to the same file and index share one face, and so share its open handles
// too. Indices stay valid because faces are only ever appended.
int FontCache::Locate(const std::string& family) {
    std::string file;
    long index = 0;
    if (!MatchFont(family, file, index))
        return -1;
    for (size_t i = 0; i < _faces.size(); ++i) {
        if (_faces[i].file == file && _faces[i].index == index)
            return static_cast<int>(i);
    }
    _faces.push_back({file, index});
    return static_cast<int>(_faces.size()) - 1;
}

int FontCache::FaceOf(const Font* font) {
    if (!_ok)
        return -1;
    if (font == nullptr || font->Family().empty())
        return _defaultFace;
    auto it = _faceByFamily.find(font->Family());
    if (it != _faceByFamily.end())
        return it->second;
    int face = Locate(font->Family());
    // The fallback is remembered under the family's name as well, so fontconfig is asked only once
    // for it.
    if (face < 0)
        face = _defaultFace;
    _faceByFamily.emplace(font->Family(), face);
    return face;
}

TTF_Font* FontCache::Get(int face, int pixelSize, FontStyle style, int outline) {
    if (!_ok || face < 0 || face >= static_cast<int>(_faces.size()))
        return nullptr;
    // A size of 0 becomes 1 and 5000 becomes 4096. The clamps also keep size and outline within
    // their bits of the key below.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outline = std::clamp(outline, 0, 255);
    // Size takes bits 0 to 15, style starts at bit 16, outline at 24 and face at 32. Face 1,
    // outline 2, style value 1 and size 32 give 0x102010020.
    uint64_t key = (static_cast<uint64_t>(face) << 32) | (static_cast<uint64_t>(outline) << 24) |
                   (static_cast<uint64_t>(style) << 16) | static_cast<uint64_t>(pixelSize);
    auto it = _handles.find(key);
    if (it != _handles.end())
        return it->second;
    const Face& f = _faces[static_cast<size_t>(face)];
    TTF_Font* handle = TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index);
    if (handle == nullptr) {
        Log::Error("fonts: cannot open " + f.file + ": " + TTF_GetError());
    } else {
        TTF_SetFontStyle(handle, TtfStyle(style));
        TTF_SetFontOutline(handle, outline);
        // Light hinting leaves horizontal metrics alone, so advances scale with the size and a
        // text drawn at the screen's scale keeps the width that layout measured.
        TTF_SetFontHinting(handle, TTF_HINTING_LIGHT);
    }
    // A null handle is stored too, so a face that cannot be opened is tried and logged once for
    // each combination, not at every draw.
    _handles.emplace(key, handle);
    return handle;
}

}  // namespace platform::sdl
