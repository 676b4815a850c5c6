// The geometry of what the front end draws, in the item's own space: quads, wrapped (repeating)
// quads, and the four image types (Image.h). Pure arithmetic, no drawing.
//
// Texture coordinates are those of the texture (0 to 1, origin lower-left). A sprite's part of
// its texture is `spriteUv`; sizes of sprites and borders are in sprite pixels, one pixel per
// canvas unit at native size.
#pragma once

#include "platform/assets/Sprite.h"
#include "platform/base/Rect.h"
#include "platform/sdl/Mesh.h"
#include "platform/ui/Image.h"

namespace platform::sdl {

struct SpriteFrame {
    Rect spriteUv{0.0f, 0.0f, 1.0f, 1.0f};
    Vector2 size{1.0f, 1.0f};  // the sprite's size in pixels
    SpriteBorder border;
};

class MeshBuilder {
public:
    // At most this many pieces for one wrapped quad or tiled image; beyond it the picture is
    // stretched instead, so a tiny tile over a huge rectangle cannot stall a frame.
    static constexpr int kMaxPieces = 4096;

    // Appends one quad: pos corners mapped to uv corners (a negative uv size mirrors).
    static void AddQuad(Mesh& mesh, Rect pos, Rect uv);
    // Appends the quad with texture coordinates that repeat: uv may run past 0 and 1, and the
    // quad is cut where they cross a whole number so that each piece samples inside the texture.
    static void AddWrappedQuad(Mesh& mesh, Rect pos, Rect uv);

    // An image of the given type over rect (the item's rectangle).
    static void AddImage(Mesh& mesh, const Image& image, const SpriteFrame& frame, Rect rect);

    static void AddSimple(Mesh& mesh, const SpriteFrame& frame, Rect rect, bool preserveAspect);
    static void AddSliced(Mesh& mesh, const SpriteFrame& frame, Rect rect, bool fillCenter);
    static void AddTiled(Mesh& mesh, const SpriteFrame& frame, Rect rect);
    static void AddFilled(Mesh& mesh, const SpriteFrame& frame, Rect rect, Image::FillMethod method,
                          int origin, bool clockwise, float amount);
};

}  // namespace platform::sdl
