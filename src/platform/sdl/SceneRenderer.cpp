/*
 * Draws one frame from the UI and world lists: it clears the target, then goes through the cameras
 * from lowest to highest depth, and ends with the UI that has no camera. Most items become a mesh
 * in their own local space, which an Affine maps to renderer pixels in Submit. Skeleton quads skip
 * the mesh because their corners are projected one by one. `_mesh`, `_vertices` and `_skeleton`
 * are scratch buffers shared by all draw calls, so each use has to clear or rebuild them first and
 * submit before the next item.
 */
#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Color.h"
#include "platform/base/Utf8.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/Screen.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/TextureRenderer.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/MeshBuilder.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TtfTextMeasurer.h"
#include "platform/skeleton/SkeletonDrawList.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/OutlineShape.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace platform::sdl {
namespace {

// Clamping makes values above 1 saturate instead of wrapping round in the byte; 0.5 becomes 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Screen point (origin bottom-left) to the renderer's coordinates (origin top-left).
Vector2 ToRenderer(Vector2 screen) {
    return {screen.x, static_cast<float>(Screen::Height()) - screen.y};
}

// Projects the local origin and one unit along each axis; the differences are the axes in pixels,
// with rotation, scale and camera already in them. Without a camera, world units are taken as
// screen pixels. At position (100, 50), scale 2 and screen height 600, the origin is (100, 550),
// ex is (2, 0) and ey is (0, -2): up is negative in the renderer.
SceneRenderer::Affine UIAffine(const UIDrawItem& item) {
    auto map = [&](Vector3 local) {
        Vector3 world =
            item.worldPosition + item.worldRotation * Vector3::Scale(item.worldScale, local);
        Vector2 s = item.camera ? item.camera->WorldToScreenPoint(world).XY() : world.XY();
        return ToRenderer(s);
    };
    Vector2 o = map({0.0f, 0.0f, 0.0f});
    return {o, map({1.0f, 0.0f, 0.0f}) - o, map({0.0f, 1.0f, 0.0f}) - o};
}

// Three corners fix the mapping; the fourth would add nothing. Dividing the edges by the
// rectangle's size gives pixels per local unit, hence the refusal of a zero size. The origin is
// then moved back so that local (r.x, r.y) lands on the bottom-left corner: with r.x = -1, width 2
// and edges at 300 and 500 pixels, ex.x is 100 and origin.x is 400.
bool WorldAffine(const WorldDrawItem& item, const Camera& camera, SceneRenderer::Affine& a) {
    const Rect& r = item.rect;
    if (r.width == 0.0f || r.height == 0.0f)
        return false;
    auto map = [&](Vector3 world) { return ToRenderer(camera.WorldToScreenPoint(world).XY()); };
    Vector2 bl = map(item.worldCorners[0]);
    Vector2 tl = map(item.worldCorners[1]);
    Vector2 br = map(item.worldCorners[3]);
    a.ex = (br - bl) / r.width;
    a.ey = (tl - bl) / r.height;
    a.origin = bl - a.ex * r.x - a.ey * r.y;
    return true;
}

// Without a sprite the defaults stand, which cover the whole texture. A texture without a size
// keeps the full uv range as well, avoiding a division by zero. A rect at x 32, 16 wide, in a
// texture 64 wide gives u 0.5 and width 0.25.
SpriteFrame FrameOf(const Sprite* sprite) {
    SpriteFrame f;
    if (sprite == nullptr)
        return f;
    const auto& texture = sprite->GetTexture();
    float w = texture ? static_cast<float>(texture->Width()) : 0.0f;
    float h = texture ? static_cast<float>(texture->Height()) : 0.0f;
    const Rect& r = sprite->GetRect();
    if (w > 0.0f && h > 0.0f)
        f.spriteUv = Rect(r.x / w, r.y / h, r.width / w, r.height / h);
    f.size = sprite->Size();
    f.border = sprite->Border();
    return f;
}

// SDL's software renderer copies a textured rectangle as whole texels, truncating texel
// coordinates; a texel edge computed in floats (1 - 2/3 of 12 texels) lands a hair below the
// whole number and loses a row. Coordinates within a thousandth of a texel edge go onto it.
float SnapToTexel(float uv, int size) {
    double texel = static_cast<double>(uv) * size;
    double edge = std::round(texel);
    if (std::fabs(texel - edge) < 1e-3)
        return static_cast<float>(edge / size);
    return uv;
}

// A run can add bold or italic to the text's base style but cannot take either away.
FontStyle Combine(FontStyle base, bool bold, bool italic) {
    bool b = bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    bool i = italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    if (b && i)
        return FontStyle::BoldAndItalic;
    if (b)
        return FontStyle::Bold;
    return i ? FontStyle::Italic : FontStyle::Normal;
}

}  // namespace

// `_glyphs` receives the member `_fonts`, as the parameter of that role has been moved from;
// `_fonts` therefore has to be declared before `_glyphs` in the class.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts,
                             std::shared_ptr<const TtfTextMeasurer> measurer)
    : _renderer(renderer),
      _fonts(std::move(fonts)),
      _measurer(std::move(measurer)),
      _textures(std::make_unique<TextureCache>(renderer)),
      _glyphs(std::make_unique<GlyphCache>(renderer, _fonts)) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw() {
    UIDrawList::Build(_ui);
    WorldDrawList::Build(_world);
    Camera* main = WorldDrawList::MainCamera();

    // The main camera is entered even if no UI uses it, since the world is drawn through it. Each
    // other camera is entered once; a duplicate would draw its UI twice.
    _cameras.clear();
    if (main != nullptr)
        _cameras.push_back(main);
    for (const UIDrawItem& item : _ui) {
        if (item.camera != nullptr &&
            std::find(_cameras.begin(), _cameras.end(), item.camera) == _cameras.end()) {
            _cameras.push_back(item.camera);
        }
    }
    // Lower depths come first and so end up behind. Being stable, the sort keeps the main camera
    // ahead of UI cameras of equal depth.
    std::stable_sort(_cameras.begin(), _cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });

    // Only the rearmost camera's background is used, as clearing for a later one would wipe what
    // is already drawn.
    Color background = _cameras.empty() ? Color::Black() : _cameras.front()->BackgroundColor();
    // With blending off, the fill replaces the old frame outright. It is switched on again
    // afterwards for geometry without a texture, which takes its blend mode from the renderer.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Channel(background.r), Channel(background.g),
                           Channel(background.b), 255);
    SDL_RenderFillRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

    for (Camera* camera : _cameras) {
        if (camera == main) {
            for (const WorldDrawItem& item : _world)
                DrawWorld(item, *camera);
            // World skeleton figures stand in front of the world's sprites and textures.
            SkeletonDrawList::BuildWorld(_skeleton);
            for (const SkeletonDrawItem& quad : _skeleton) {
                std::array<Vector2, 4> corners;
                for (size_t i = 0; i < 4; ++i) {
                    corners[i] = ToRenderer(
                        camera->WorldToScreenPoint(Vector3(quad.corners[i])).XY());
                }
                DrawSkeletonQuad(quad, corners);
            }
        }
        for (const UIDrawItem& item : _ui) {
            if (item.camera == camera)
                DrawUI(item);
        }
    }
    // UI without a camera comes after all cameras, so it covers everything they drew.
    for (const UIDrawItem& item : _ui) {
        if (item.camera == nullptr)
            DrawUI(item);
    }
}

void SceneRenderer::DrawUI(const UIDrawItem& item) {
    const Graphic* g = item.graphic;
    if (g == nullptr || item.rect.width <= 0.0f || item.rect.height <= 0.0f)
        return;
    if (item.clipped) {
        const Rect& c = item.clipRect;
        const int x0 = static_cast<int>(std::lround(c.x));
        const int x1 = static_cast<int>(std::lround(c.XMax()));
        // Screen rows run bottom-up, the renderer's top-down.
        const float height = static_cast<float>(Screen::Height());
        // The clip's upper edge becomes the smaller row: on a screen 600 high, y 100 to 250 gives
        // rows 350 to 500. Each edge is rounded by itself, so two clips that share an edge meet
        // without a gap. An empty result returns before any clip has been set.
        const int top = static_cast<int>(std::lround(height - c.YMax()));
        const int bottom = static_cast<int>(std::lround(height - c.y));
        if (x1 <= x0 || bottom <= top)
            return;
        const SDL_Rect clip{x0, top, x1 - x0, bottom - top};
        SDL_RenderSetClipRect(_renderer, &clip);
    }
    if (dynamic_cast<const SkeletonGraphic*>(g) != nullptr) {
        _skeleton.clear();
        SkeletonDrawList::AppendGraphic(item, _skeleton);
        for (const SkeletonDrawItem& quad : _skeleton) {
            std::array<Vector2, 4> corners;
            // These corners are already in screen space, so only the vertical flip is left to do
            // and no Affine is built.
            for (size_t i = 0; i < 4; ++i) corners[i] = ToRenderer(quad.corners[i]);
            DrawSkeletonQuad(quad, corners);
        }
    } else {
        Affine a = UIAffine(item);
        if (const auto* text = dynamic_cast<const Text*>(g)) {
            DrawText(*text, item, a);
        } else if (const auto* image = dynamic_cast<const Image*>(g)) {
            DrawImage(*image, item, a);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(g)) {
            DrawRawImage(*raw, item, a);
        } else if (const auto* outline = dynamic_cast<const OutlineShape*>(g)) {
            DrawOutline(*outline, item, a);
        }
    }
    // The clip is renderer state and would otherwise cut the items that follow; hence no branch
    // above may return once it is set.
    if (item.clipped)
        SDL_RenderSetClipRect(_renderer, nullptr);
}

void SceneRenderer::DrawImage(const Image& image, const UIDrawItem& item, const Affine& a) {
    Color color = image.DrawColor();
    if (color.a <= 0.0f)
        return;
    const Sprite* sprite = image.GetSprite().get();
    // A missing sprite or texture is not an error: Submit then draws the same mesh in plain
    // colour.
    SDL_Texture* texture = sprite ? _textures->Get(sprite->GetTexture()) : nullptr;
    _mesh.Clear();
    MeshBuilder::AddImage(_mesh, image, FrameOf(sprite), item.rect);
    Submit(a, texture, color);
}

void SceneRenderer::DrawRawImage(const RawImage& image, const UIDrawItem& item, const Affine& a) {
    Color color = image.DrawColor();
    if (color.a <= 0.0f)
        return;
    SDL_Texture* texture = _textures->Get(image.GetTexture());
    _mesh.Clear();
    // Repeating coordinates matter only with a texture to sample; without one a single plain quad
    // does.
    if (texture != nullptr) {
        MeshBuilder::AddWrappedQuad(_mesh, item.rect, image.UvRect());
    } else {
        MeshBuilder::AddQuad(_mesh, item.rect, Rect(0.0f, 0.0f, 1.0f, 1.0f));
    }
    Submit(a, texture, color);
}

void SceneRenderer::DrawOutline(const OutlineShape& outline, const UIDrawItem& item,
                                const Affine& a) {
    Color color = outline.DrawColor();
    const Rect& r = item.rect;
    // A stroke wider than half the rectangle fills it.
    const float w = std::min({outline.Width(), r.width * 0.5f, r.height * 0.5f});
    if (color.a <= 0.0f || w <= 0.0f)
        return;
    const Rect whole(0.0f, 0.0f, 1.0f, 1.0f);
    _mesh.Clear();
    // The horizontal bars take the full width and the side bars fit between them, so a translucent
    // colour is not laid twice in the corners. A 100 x 20 rectangle with w = 3 gets sides 14 high;
    // at w = 10 the sides have no height and the two bars fill it.
    MeshBuilder::AddQuad(_mesh, Rect(r.x, r.y, r.width, w), whole);
    MeshBuilder::AddQuad(_mesh, Rect(r.x, r.YMax() - w, r.width, w), whole);
    MeshBuilder::AddQuad(_mesh, Rect(r.x, r.y + w, w, r.height - 2.0f * w), whole);
    MeshBuilder::AddQuad(_mesh, Rect(r.XMax() - w, r.y + w, w, r.height - 2.0f * w), whole);
    Submit(a, nullptr, color);
}

void SceneRenderer::DrawWorld(const WorldDrawItem& item, const Camera& camera) {
    Affine a;
    if (!WorldAffine(item, camera, a))
        return;
    Color color = item.renderer->GetColor();
    if (color.a <= 0.0f)
        return;
    _mesh.Clear();
    SDL_Texture* texture = nullptr;
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.renderer)) {
        // A sprite renderer without a sprite draws nothing, unlike a texture renderer without a
        // texture, which shows a plain quad in its colour.
        if (!sprite->GetSprite())
            return;
        texture = _textures->Get(sprite->GetSprite()->GetTexture());
        // A flip starts the range at its far edge and runs it backwards: u from 0.25 to 0.5
        // becomes start 0.5 with width -0.25.
        Rect uv = FrameOf(sprite->GetSprite().get()).spriteUv;
        // The mirrored rectangle (LocalRect) shows the sprite's far edge at its near corner.
        if (sprite->FlipX())
            uv = Rect(uv.XMax(), uv.y, -uv.width, uv.height);
        if (sprite->FlipY())
            uv = Rect(uv.x, uv.YMax(), uv.width, -uv.height);
        MeshBuilder::AddQuad(_mesh, item.rect, uv);
    } else if (const auto* quad = dynamic_cast<const TextureRenderer*>(item.renderer)) {
        texture = _textures->Get(quad->GetTexture());
        if (texture != nullptr) {
            MeshBuilder::AddWrappedQuad(_mesh, item.rect, quad->UvRect());
        } else {
            MeshBuilder::AddQuad(_mesh, item.rect, Rect(0.0f, 0.0f, 1.0f, 1.0f));
        }
    } else {
        return;
    }
    Submit(a, texture, color);
}

// Lays the lines out in local units but fetches each glyph at its final pixel size, then divides
// the glyph's measurements back into units, so that Submit's scaling returns it to its own pixels.
void SceneRenderer::DrawText(const Text& text, const UIDrawItem& item, const Affine& a) {
    const Font* font = text.GetFont().get();
    const int face = _fonts->FaceOf(font);
    // The length of the local up axis in pixels. It is a divisor further down, so a scale near
    // zero ends the method here.
    const float unitsToPixels = a.ey.Magnitude();
    if (face < 0 || unitsToPixels <= 1e-4f || text.GetText().empty())
        return;
    const Color tint = text.Tint();
    if (text.GetColor().a * tint.a <= 0.0f)
        return;

    std::vector<TextLine> lines = text.Lines();
    const Rect& rect = item.rect;
    size_t shown = lines.size();
    float total = 0.0f;
    // Under Truncate, `total` covers only the lines shown, so alignment places the visible block
    // rather than the full text. The half unit of tolerance keeps a line that overshoots by a
    // rounding error.
    if (text.VerticalOverflow() == Text::VerticalWrap::Truncate) {
        shown = 0;
        // A line that does not fit whole is not drawn.
        while (shown < lines.size() && total + lines[shown].height <= rect.height + 0.5f) {
            total += lines[shown++].height;
        }
    } else {
        for (const TextLine& line : lines)
            total += line.height;
    }
    // The fraction shares out the spare height: with 100 units, 40 of text and a fraction of 0.5,
    // the text starts 30 below the top edge. If the text is taller than the rectangle the spare
    // height is negative, and centred text sticks out equally at both ends.
    const float top =
        rect.YMax() - (rect.height - total) * VerticalFractionFromTop(text.Alignment());
    const float across = HorizontalFraction(text.Alignment());
    const bool outlined = font != nullptr && font->HasOutline();
    const int outlinePixels =
        outlined ? std::max(1, static_cast<int>(std::lround(font->OutlineWidth() * unitsToPixels)))
                 : 0;
    // Taken from the rounded pixel count, not from the font's own width, so the shift below
    // matches the outline in the glyph picture.
    const float outlineUnits = static_cast<float>(outlinePixels) / unitsToPixels;

    // The outline pass goes first, so every outline lies behind every letter.
    for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
        const bool outlinePass = pass == 0;
        float lineTop = top;
        for (size_t i = 0; i < shown; ++i) {
            const TextLine& line = lines[i];
            // All runs of a line share one baseline, set by the largest size among them. A run
            // size of 0 or less means the text's own size, which also serves a line without runs.
            int tallest = 0;
            for (const TextRun& run : line.runs) {
                tallest = std::max(tallest, run.size > 0 ? run.size : text.FontSize());
            }
            if (tallest == 0)
                tallest = text.FontSize();
            const float baseline = lineTop - _measurer->Ascent(tallest, font);
            float x = rect.x + (rect.width - line.width) * across;
            for (const TextRun& run : line.runs) {
                const int size = run.size > 0 ? run.size : text.FontSize();
                const FontStyle style = Combine(text.GetFontStyle(), run.bold, run.italic);
                const FontStyle drawn = FontCache::EffectiveStyle(style, font);
                const int pixels = std::max(1, static_cast<int>(std::lround(size * unitsToPixels)));
                Color color = Multiply(run.color, tint);
                if (outlinePass) {
                    Color o = font->OutlineColor();
                    // The outline ignores the run's colour but takes its alpha, so it fades along
                    // with the letter: outline 0.5, run 0.8 and tint 0.5 give 0.2.
                    color = {o.r * tint.r, o.g * tint.g, o.b * tint.b, o.a * color.a};
                }
                // Utf8::Next moves `at` past the character it reads, so the loop has no step of
                // its own.
                for (size_t at = 0; at < run.text.size();) {
                    const char32_t cp = Utf8::Next(run.text, at);
                    const float advance = _measurer->Advance(cp, size, style, font);
                    const Glyph& glyph =
                        _glyphs->Get(face, pixels, drawn, outlinePass ? outlinePixels : 0, cp);
                    if (glyph.texture != nullptr && color.a > 0.0f) {
                        const float w = static_cast<float>(glyph.width) / unitsToPixels;
                        const float h = static_cast<float>(glyph.height) / unitsToPixels;
                        // The outlined picture has a margin of the outline's width around the
                        // letter; moving it left here and up below puts the letter's shape exactly
                        // under the one from the second pass.
                        const float left = x - (outlinePass ? outlineUnits : 0.0f);
                        const float glyphTop = baseline +
                                               static_cast<float>(glyph.ascent) / unitsToPixels +
                                               (outlinePass ? outlineUnits : 0.0f);
                        _mesh.Clear();
                        MeshBuilder::AddQuad(_mesh, Rect(left, glyphTop - h, w, h),
                                             Rect(0.0f, 0.0f, 1.0f, 1.0f));
                        Submit(a, glyph.texture, color);
                    }
                    // The pen moves on even when nothing was drawn, as for a glyph without a
                    // picture, and by the same advance in both passes, which keeps them aligned.
                    x += advance;
                }
            }
            lineTop -= line.height;
        }
    }
}

void SceneRenderer::DrawSkeletonQuad(const SkeletonDrawItem& quad,
                                     const std::array<Vector2, 4>& corners) {
    if (quad.color.a <= 0.0f || !quad.texture)
        return;
    SDL_Texture* texture = _textures->Get(quad.texture);
    if (texture == nullptr)
        return;
    // The hit flash blends the colour toward the fill colour by the fill phase: the picture at
    // (1 - phase), then its white shape tinted by fill x phase added on top.
    float phase = 0.0f;
    Color fill = Color::White();
    if (quad.material != nullptr) {
        phase = std::clamp(quad.material->GetFloat("_FillPhase"), 0.0f, 1.0f);
        fill = quad.material->GetColor(Material::PropertyToID("_FillColor"));
    }
    const float w = static_cast<float>(quad.texture->Width());
    const float h = static_cast<float>(quad.texture->Height());
    const Rect& r = quad.region;
    // The order is bottom-left, top-left, top-right, bottom-right, and `corners` must match it.
    // The region's y counts from the bottom and SDL's from the top: in a texture 128 high, y 32 to
    // 64 becomes v 0.75 to 0.5.
    const std::array<Vector2, 4> uv = {Vector2{r.x / w, 1.0f - r.y / h},
                                       Vector2{r.x / w, 1.0f - r.YMax() / h},
                                       Vector2{r.XMax() / w, 1.0f - r.YMax() / h},
                                       Vector2{r.XMax() / w, 1.0f - r.y / h}};
    // Bypasses Submit because four freely placed corners need not form a parallelogram, the only
    // shape an Affine can make of a rectangle.
    auto submit = [&](SDL_Texture* t, Color c) {
        const SDL_Color sc{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
        SDL_Vertex v[4];
        for (size_t i = 0; i < 4; ++i) {
            v[i] = SDL_Vertex{SDL_FPoint{corners[i].x, corners[i].y}, sc,
                              SDL_FPoint{uv[i].x, uv[i].y}};
        }
        static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(_renderer, t, v, 4, kIndices, 6);
    };
    Color base = quad.color;
    // Only the colour is scaled, while both layers keep the quad's alpha. At phase 0.25 the
    // picture counts 0.75 and the fill 0.25; at phase 1 the picture is drawn black and the fill
    // supplies all the colour.
    submit(texture, {base.r * (1.0f - phase), base.g * (1.0f - phase), base.b * (1.0f - phase), base.a});
    if (phase > 0.0f) {
        if (SDL_Texture* shape = _textures->GetSilhouette(quad.texture)) {
            submit(shape, {fill.r * phase, fill.g * phase, fill.b * phase, base.a});
        }
    }
}

void SceneRenderer::Submit(const Affine& a, SDL_Texture* texture, const Color& color) {
    if (_mesh.Empty())
        return;
    const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    // Without a texture the size stays 1, which keeps SnapToTexel's division valid; the
    // coordinates then have no effect.
    int texW = 1, texH = 1;
    if (texture != nullptr)
        SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    // Exactly one vertex is made per mesh vertex, in the same order, because the mesh's indices
    // are passed to SDL unchanged.
    _vertices.clear();
    for (const MeshVertex& v : _mesh.vertices) {
        Vector2 p = a.Map(v.position);
        // The texture's rows run top-down; ours bottom-up.
        _vertices.push_back(
            SDL_Vertex{SDL_FPoint{p.x, p.y}, c,
                       SDL_FPoint{SnapToTexel(v.uv.x, texW), SnapToTexel(1.0f - v.uv.y, texH)}});
    }
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       _mesh.indices.data(), static_cast<int>(_mesh.indices.size()));
}

}  // namespace platform::sdl
