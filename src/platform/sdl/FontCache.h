// The open typefaces of one front-end session: a font descriptor's family (Font.h) found through
// fontconfig among the installed fonts, preferring one that covers Chinese, and opened with
// SDL_ttf at each pixel size, style and outline width asked for. A null font, or a family that is
// not installed, gets the best installed Chinese font, so text is always drawn in a face that
// has the game's characters.
//
// Bold and italic are drawn by SDL_ttf from the regular face. Main thread only; the handles live
// as long as the cache.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/Font.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class FontCache {
public:
    static constexpr int kMaxPixelSize = 4096;

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // False when SDL_ttf could not start or no font is installed at all.
    bool Ok() const { return _ok && _defaultFace >= 0; }

    // The face of a descriptor's family; -1 when there is none.
    int FaceOf(const Font* font);
    int DefaultFace() const { return _defaultFace; }
    // The style a text is drawn in: its own combined with its font's.
    static FontStyle EffectiveStyle(FontStyle style, const Font* font);

    // An open handle; null when the face cannot be opened at that size. Sizes are clamped to
    // 1..kMaxPixelSize.
    TTF_Font* Get(int face, int pixelSize, FontStyle style = FontStyle::Normal, int outline = 0);

private:
    struct Face {
        std::string file;
        long index = 0;
    };

    int Locate(const std::string& family);

    bool _ok = false;
    int _defaultFace = -1;
    std::vector<Face> _faces;
    std::unordered_map<std::string, int> _faceByFamily;
    std::unordered_map<uint64_t, TTF_Font*> _handles;
};

}  // namespace platform::sdl
