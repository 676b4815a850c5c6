// Draws one frame of the scene onto an SDL renderer whose viewport is the game's screen
// (Screen.h): what Step left laid out, after the frame.
//
// Order: the viewport is cleared to the background colour of the camera of lowest depth (black
// without a camera); then cameras in increasing depth each draw what they see: the main camera
// the world-space renderers (WorldDrawList.h), a canvas camera its canvases' graphics; overlay
// canvases come last. UI graphics keep the drawing list's order (UIDrawList.h) within a camera.
//
// Images are drawn by type (MeshBuilder.h), raw images and textured quads with repeating texture
// coordinates, outline shapes as four bars inside their rectangle, texts glyph by glyph at the
// pixel size they cover on the screen, in their rich-text run colours, with the font's outline.
// Every colour is multiplied by the graphic's tint; fully transparent items are skipped. An item under a mask (RectMask2D.h) is drawn
// through the renderer's clip rectangle, whole pixels whose centres lie inside the mask.
#pragma once

#include <memory>
#include <vector>

#include <array>

#include "platform/sdl/Mesh.h"
#include "platform/skeleton/SkeletonDrawItem.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/WorldDrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform {
class Camera;
class Image;
class OutlineShape;
class RawImage;
class Text;
struct Color;
}  // namespace platform

namespace platform::sdl {

class FontCache;
class GlyphCache;
class TextureCache;
class TtfTextMeasurer;

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts,
                  std::shared_ptr<const TtfTextMeasurer> measurer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The renderer's viewport must already be set to the screen.
    void Draw();

    // Screen pixels of the item's own space: origin plus a step per unit along x and y, in the
    // renderer's coordinates (origin top-left).
    struct Affine {
        Vector2 origin;
        Vector2 ex;
        Vector2 ey;
        Vector2 Map(Vector2 p) const { return origin + ex * p.x + ey * p.y; }
    };

private:
    void DrawUI(const UIDrawItem& item);
    void DrawWorld(const WorldDrawItem& item, const Camera& camera);
    void DrawImage(const Image& image, const UIDrawItem& item, const Affine& a);
    void DrawRawImage(const RawImage& image, const UIDrawItem& item, const Affine& a);
    void DrawText(const Text& text, const UIDrawItem& item, const Affine& a);
    void DrawOutline(const OutlineShape& outline, const UIDrawItem& item, const Affine& a);
    void Submit(const Affine& a, SDL_Texture* texture, const Color& color);
    // corners in the renderer's coordinates, in the item's corner order.
    void DrawSkeletonQuad(const SkeletonDrawItem& quad, const std::array<Vector2, 4>& corners);

    SDL_Renderer* _renderer;
    std::shared_ptr<FontCache> _fonts;
    std::shared_ptr<const TtfTextMeasurer> _measurer;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<GlyphCache> _glyphs;

    // Reused from frame to frame.
    std::vector<UIDrawItem> _ui;
    std::vector<WorldDrawItem> _world;
    std::vector<SkeletonDrawItem> _skeleton;
    std::vector<Camera*> _cameras;
    Mesh _mesh;
    std::vector<SDL_Vertex> _vertices;
};

}  // namespace platform::sdl
