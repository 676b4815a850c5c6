/*
 * Turns images and quads into textured triangles appended to a Mesh. AddImage picks a builder by
 * image type; simple, sliced and straight fills end in AddQuad, tiling goes through the wrapping
 * code that cuts a quad at texture repeats, and partial radial fills build a fan around a centre.
 * Positions and texture coordinates both have y up. Builders add to what the mesh already holds,
 * so indices are offset by the vertex count on entry.
 */
#include "platform/sdl/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace platform::sdl {
namespace {

// One stretch of a wrapped axis: from t0 to t1 of the quad (0 to 1), showing u0 to u1 of one
// repeat of the texture.
struct Span {
    // u0 is greater than u1 when the texture runs backwards along the axis.
    float t0, t1, u0, u1;
};

// Cuts the axis where u0 + t * du crosses a whole number. False when it would take more than
// `limit` pieces.
bool SplitAxis(float u0, float du, int limit, std::vector<Span>& out) {
    out.clear();
    // A constant or non-finite coordinate cannot be cut, so one span covers the whole axis and
    // shows a single position within the repeat.
    if (du == 0.0f || !std::isfinite(du) || !std::isfinite(u0)) {
        float f = std::isfinite(u0) ? u0 - std::floor(u0) : 0.0f;
        out.push_back({0.0f, 1.0f, f, f});
        return true;
    }
    // Double precision keeps the cuts accurate when the coordinates are large. For u0 = 0.5 and du
    // = 2 the range is 0.5 to 2.5, and k runs over repeats 0, 1 and 2.
    double lo = std::min<double>(u0, static_cast<double>(u0) + du);
    double hi = std::max<double>(u0, static_cast<double>(u0) + du);
    double first = std::floor(lo);
    double last = std::ceil(hi);
    if (last - first > limit)
        return false;
    for (double k = first; k < last; k += 1.0) {
        double a = std::max(lo, k);
        double b = std::min(hi, k + 1.0);
        if (b <= a)
            continue;
        // Converts the cut positions back to fractions of the quad. In the example the spans are t
        // 0 to 0.25, 0.25 to 0.75 and 0.75 to 1, showing 0.5 to 1, 0 to 1 and 0 to 0.5.
        double ta = (a - u0) / du;
        double tb = (b - u0) / du;
        // Travelling backwards the stretch starts at b.
        if (du < 0.0f) {
            std::swap(ta, tb);
            std::swap(a, b);
        }
        // Subtracting k, rather than taking the fractional part, lets a span end at 1 instead of
        // jumping back to 0.
        out.push_back({static_cast<float>(ta), static_cast<float>(tb), static_cast<float>(a - k),
                       static_cast<float>(b - k)});
    }
    // The loop went up through the repeats, which is from t = 1 down to 0 when du is negative;
    // reversing restores the order along the quad.
    if (du < 0.0f)
        std::reverse(out.begin(), out.end());
    return true;
}

struct WrapScratch {
    std::vector<Span> xs;
    std::vector<Span> ys;
};

// One pair of lists serves every wrapped quad, so their capacity is reused. They are shared by the
// whole process, so wrapped quads must be built on one thread at a time.
WrapScratch& Scratch() {
    static WrapScratch scratch;
    return scratch;
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Wrapped texture coordinates, each repeat mapped into `into` (a sprite's part of its texture).
void AddWrappedInto(Mesh& mesh, Rect pos, Rect uv, Rect into) {
    WrapScratch& s = Scratch();
    // Each axis is limited by itself before the product is tested, which also bounds the work of
    // splitting. Past the limit, the quad shows one stretched copy of `into`.
    bool ok = SplitAxis(uv.x, uv.width, MeshBuilder::kMaxPieces, s.xs) &&
              SplitAxis(uv.y, uv.height, MeshBuilder::kMaxPieces, s.ys) &&
              s.xs.size() * s.ys.size() <= static_cast<size_t>(MeshBuilder::kMaxPieces);
    if (!ok) {
        MeshBuilder::AddQuad(mesh, pos, into);
        return;
    }
    for (const Span& y : s.ys) {
        for (const Span& x : s.xs) {
            float px0 = Lerp(pos.x, pos.XMax(), x.t0);
            float px1 = Lerp(pos.x, pos.XMax(), x.t1);
            float py0 = Lerp(pos.y, pos.YMax(), y.t0);
            float py1 = Lerp(pos.y, pos.YMax(), y.t1);
            // Spans are fractions of one repeat, so they scale into the sprite's own part of the
            // texture and never sample its neighbours in an atlas.
            float u0 = into.x + x.u0 * into.width;
            float u1 = into.x + x.u1 * into.width;
            float v0 = into.y + y.u0 * into.height;
            float v1 = into.y + y.u1 * into.height;
            MeshBuilder::AddQuad(mesh, Rect(px0, py0, px1 - px0, py1 - py0),
                                 Rect(u0, v0, u1 - u0, v1 - v0));
        }
    }
}

// Fits the sprite's aspect inside rect, keeping the rectangle's pivot where it is.
Rect PreserveAspect(const SpriteFrame& f, Rect rect) {
    if (f.size.x <= 0.0f || f.size.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) {
        return rect;
    }
    float spriteRatio = f.size.x / f.size.y;
    float rectRatio = rect.width / rect.height;
    // The item's origin is its pivot, so the pivot's fraction follows from how far the rectangle
    // reaches to the left of and below zero.
    Vector2 pivot{-rect.x / rect.width, -rect.y / rect.height};
    if (spriteRatio > rectRatio) {
        float h = rect.width / spriteRatio;
        // For a 2:1 sprite in a rectangle from (-50, -50), 100 by 100, the height becomes 50 and y
        // becomes -50 + 50 * 0.5 = -25, so the origin is still halfway up.
        rect.y += (rect.height - h) * pivot.y;
        rect.height = h;
    } else {
        float w = rect.height * spriteRatio;
        rect.x += (rect.width - w) * pivot.x;
        rect.width = w;
    }
    return rect;
}

// Maps a point linearly from the rectangle into the sprite's part of the texture, so a cut shape
// shows the same picture as the full quad. A zero-sized axis takes the left or bottom edge.
Vector2 UvAt(const SpriteFrame& f, Rect rect, Vector2 p) {
    float tx = rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    float ty = rect.height != 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
    return {f.spriteUv.x + tx * f.spriteUv.width, f.spriteUv.y + ty * f.spriteUv.height};
}

// Where a ray from p (inside rect or on its edge) along angle leaves the rectangle.
Vector2 LeaveRect(Rect rect, Vector2 p, float angle) {
    Vector2 d{std::cos(angle), std::sin(angle)};
    // An angle along an edge has a sine or cosine near 1e-7 instead of zero. Without the
    // threshold, a point already on that edge would get a distance of 0 and the ray would stop
    // where it began.
    constexpr float kEps = 1e-6f;
    // The nearest side in the ray's direction wins, hence the running minimum.
    float t = std::numeric_limits<float>::infinity();
    if (d.x > kEps)
        t = std::min(t, (rect.XMax() - p.x) / d.x);
    if (d.x < -kEps)
        t = std::min(t, (rect.x - p.x) / d.x);
    if (d.y > kEps)
        t = std::min(t, (rect.YMax() - p.y) / d.y);
    if (d.y < -kEps)
        t = std::min(t, (rect.y - p.y) / d.y);
    // Stays infinite if neither component passed the threshold, as with an angle that is not a
    // number; the point then stays at p.
    if (!std::isfinite(t))
        t = 0.0f;
    return {p.x + d.x * t, p.y + d.y * t};
}

// The part of rect swept from angle start by sweep (radians; negative is clockwise) around
// centre, as a fan of triangles from the centre.
void AddRadial(Mesh& mesh, const SpriteFrame& f, Rect rect, Vector2 centre, float start,
               float sweep) {
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    struct Corner {
        float param;
        Vector2 p;
    };
    Corner corners[4];
    int count = 0;
    Vector2 rc[4] = {
        {rect.x, rect.y}, {rect.x, rect.YMax()}, {rect.XMax(), rect.YMax()}, {rect.XMax(), rect.y}};
    float span = std::fabs(sweep);
    for (const Vector2& c : rc) {
        Vector2 d = c - centre;
        // When the centre is itself a corner, that corner has no direction and already serves as
        // the fan's hub.
        if (std::fabs(d.x) < 1e-4f && std::fabs(d.y) < 1e-4f)
            continue;
        // Measured in the direction of the sweep, so param grows from 0 at the start either way,
        // and the fmod below brings it into one turn.
        float delta = (std::atan2(d.y, d.x) - start) * (sweep < 0.0f ? -1.0f : 1.0f);
        float param = std::fmod(delta, kTwoPi);
        if (param < 0.0f)
            param += kTwoPi;
        // Corners at either end are left out because LeaveRect supplies those points. For a square
        // swept clockwise by 180 degrees from straight down, the corners lie at 45, 135, 225 and
        // 315 degrees; the first two, lower-left and upper-left, are kept.
        if (param > 1e-5f && param < span - 1e-5f)
            corners[count++] = {param, c};
    }
    // At most four: an insertion sort (std::sort here trips GCC 12's bounds warning).
    for (int i = 1; i < count; ++i) {
        for (int j = i; j > 0 && corners[j].param < corners[j - 1].param; --j) {
            std::swap(corners[j], corners[j - 1]);
        }
    }

    const int base = static_cast<int>(mesh.vertices.size());
    // The hub comes first, then the rim in sweep order. The half-swept square has four rim points:
    // bottom middle, two corners and top middle.
    mesh.vertices.push_back({centre, UvAt(f, rect, centre)});
    auto add = [&](Vector2 p) { mesh.vertices.push_back({p, UvAt(f, rect, p)}); };
    add(LeaveRect(rect, centre, start));
    for (int i = 0; i < count; ++i)
        add(corners[i].p);
    add(LeaveRect(rect, centre, start + sweep));
    const int last = static_cast<int>(mesh.vertices.size()) - 1;
    // Each neighbouring pair of rim points forms a triangle with the hub, so four rim points give
    // three triangles.
    for (int i = base + 1; i < last; ++i) {
        mesh.indices.push_back(base);
        mesh.indices.push_back(i);
        mesh.indices.push_back(i + 1);
    }
}

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

// Vertices run lower-left, upper-left, upper-right, lower-right; the index pattern below depends
// on this order.
void MeshBuilder::AddQuad(Mesh& mesh, Rect pos, Rect uv) {
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({{pos.x, pos.y}, {uv.x, uv.y}});
    mesh.vertices.push_back({{pos.x, pos.YMax()}, {uv.x, uv.YMax()}});
    mesh.vertices.push_back({{pos.XMax(), pos.YMax()}, {uv.XMax(), uv.YMax()}});
    mesh.vertices.push_back({{pos.XMax(), pos.y}, {uv.XMax(), uv.y}});
    // Split along the top-left to bottom-right diagonal as seen on screen (y down), with that
    // diagonal's triangle second: SDL's software renderer then recognises the pair as a
    // rectangle and copies whole texels instead of interpolating two triangles.
    for (int i : {1, 2, 3, 1, 3, 0})
        mesh.indices.push_back(base + i);
}

void MeshBuilder::AddWrappedQuad(Mesh& mesh, Rect pos, Rect uv) {
    AddWrappedInto(mesh, pos, uv, Rect(0.0f, 0.0f, 1.0f, 1.0f));
}

void MeshBuilder::AddImage(Mesh& mesh, const Image& image, const SpriteFrame& frame, Rect rect) {
    // Without a sprite, sliced and tiled images fall through to AddSimple, as does a sliced sprite
    // with no border. Filled images are cut with or without a sprite.
    const bool hasSprite = image.GetSprite() != nullptr;
    switch (image.GetType()) {
        case Image::Type::Sliced:
            if (hasSprite && !frame.border.IsZero()) {
                AddSliced(mesh, frame, rect, image.FillCenter());
                return;
            }
            break;
        case Image::Type::Tiled:
            if (hasSprite) {
                AddTiled(mesh, frame, rect);
                return;
            }
            break;
        case Image::Type::Filled:
            AddFilled(mesh, frame,
                      hasSprite && image.PreserveAspect() ? PreserveAspect(frame, rect) : rect,
                      image.GetFillMethod(), image.FillOrigin(), image.FillClockwise(),
                      image.FillAmount());
            return;
        case Image::Type::Simple:
            break;
    }
    AddSimple(mesh, frame, rect, hasSprite && image.PreserveAspect());
}

void MeshBuilder::AddSimple(Mesh& mesh, const SpriteFrame& frame, Rect rect, bool preserveAspect) {
    AddQuad(mesh, preserveAspect ? PreserveAspect(frame, rect) : rect, frame.spriteUv);
}

void MeshBuilder::AddSliced(Mesh& mesh, const SpriteFrame& f, Rect rect, bool fillCenter) {
    SpriteBorder b = f.border;
    // Borders wider than the rectangle shrink together, so the corners meet without overlap.
    float horizontal = b.left + b.right;
    if (horizontal > rect.width && horizontal > 0.0f) {
        // Borders of 30 and 10 in a width of 20 scale by 0.5 to 15 and 5. That leaves the middle
        // column without width, and it is skipped below.
        float k = std::max(0.0f, rect.width) / horizontal;
        b.left *= k;
        b.right *= k;
    }
    float vertical = b.bottom + b.top;
    if (vertical > rect.height && vertical > 0.0f) {
        float k = std::max(0.0f, rect.height) / vertical;
        b.bottom *= k;
        b.top *= k;
    }
    const float xs[4] = {rect.x, rect.x + b.left, rect.XMax() - b.right, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + b.bottom, rect.YMax() - b.top, rect.YMax()};
    const Rect& uv = f.spriteUv;
    auto u = [&](float px) { return uv.x + uv.width * (f.size.x > 0 ? px / f.size.x : 0.0f); };
    auto v = [&](float px) { return uv.y + uv.height * (f.size.y > 0 ? px / f.size.y : 0.0f); };
    // The cuts in the texture use the original border, not the shrunk one, so a squeezed corner
    // still shows its complete picture. A left border of 20 in a sprite 100 wide falls at a fifth
    // of the sprite's texture width.
    const float us[4] = {uv.x, u(f.border.left), u(f.size.x - f.border.right), uv.XMax()};
    const float vs[4] = {uv.y, v(f.border.bottom), v(f.size.y - f.border.top), uv.YMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Leaves a frame whose middle is open.
            if (row == 1 && col == 1 && !fillCenter)
                continue;
            float w = xs[col + 1] - xs[col];
            float h = ys[row + 1] - ys[row];
            if (w <= 0.0f || h <= 0.0f)
                continue;
            AddQuad(mesh, Rect(xs[col], ys[row], w, h),
                    Rect(us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]));
        }
    }
}

void MeshBuilder::AddTiled(Mesh& mesh, const SpriteFrame& f, Rect rect) {
    // A sprite without a size gives no tile count to divide by, so it is drawn as one plain quad.
    if (f.size.x <= 0.0f || f.size.y <= 0.0f) {
        AddSimple(mesh, f, rect, false);
        return;
    }
    // Whole tiles from the lower-left corner; the last row and column are cut.
    AddWrappedInto(mesh, rect, Rect(0.0f, 0.0f, rect.width / f.size.x, rect.height / f.size.y),
                   f.spriteUv);
}

void MeshBuilder::AddFilled(Mesh& mesh, const SpriteFrame& f, Rect rect, Image::FillMethod method,
                            int origin, bool clockwise, float amount) {
    // Clamping keeps a fill from reaching past the rectangle; an amount of 0 adds no triangles at
    // all.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f)
        return;
    const Rect& uv = f.spriteUv;
    switch (method) {
        case Image::FillMethod::Horizontal: {
            float w = rect.width * amount;
            float uw = uv.width * amount;
            // Position and texture are cut from the same side by the same share, so the picture is
            // revealed rather than squeezed. At 0.25 with origin 1, the right quarter of the
            // rectangle shows the right quarter of the sprite.
            if (origin == 1) {
                AddQuad(mesh, Rect(rect.XMax() - w, rect.y, w, rect.height),
                        Rect(uv.XMax() - uw, uv.y, uw, uv.height));
            } else {
                AddQuad(mesh, Rect(rect.x, rect.y, w, rect.height),
                        Rect(uv.x, uv.y, uw, uv.height));
            }
            return;
        }
        case Image::FillMethod::Vertical: {
            float h = rect.height * amount;
            float vh = uv.height * amount;
            if (origin == 1) {
                AddQuad(mesh, Rect(rect.x, rect.YMax() - h, rect.width, h),
                        Rect(uv.x, uv.YMax() - vh, uv.width, vh));
            } else {
                AddQuad(mesh, Rect(rect.x, rect.y, rect.width, h), Rect(uv.x, uv.y, uv.width, vh));
            }
            return;
        }
        default:
            break;
    }
    // Horizontal and vertical fills have returned by now; a complete radial fill is just the
    // rectangle, so no fan is needed.
    if (amount >= 1.0f) {
        AddQuad(mesh, rect, uv);
        return;
    }
    // Angles grow counter-clockwise with y up, so a clockwise fill sweeps by a negative angle.
    const float sign = clockwise ? -1.0f : 1.0f;
    const int o = std::clamp(origin, 0, 3);
    const Vector2 c = rect.Center();
    if (method == Image::FillMethod::Radial360) {
        // Origins bottom, right, top, left: the sweep starts pointing at that side.
        static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        AddRadial(mesh, f, rect, c, Radians(kStart[o]), sign * Radians(360.0f) * amount);
    } else if (method == Image::FillMethod::Radial180) {
        // Centred on the origin edge (bottom, right, top, left), sweeping over the inside.
        static constexpr float kInward[4] = {90.0f, 180.0f, -90.0f, 0.0f};
        const Vector2 centres[4] = {
            {c.x, rect.y}, {rect.XMax(), c.y}, {c.x, rect.YMax()}, {rect.x, c.y}};
        // Starts a quarter turn before the inward direction, so the half turn stays inside. From
        // the bottom edge going clockwise, 90 + 90 = 180 begins at the left, passes through up and
        // ends at the right.
        float start = kInward[o] - sign * 90.0f;
        AddRadial(mesh, f, rect, centres[o], Radians(start), sign * Radians(180.0f) * amount);
    } else {
        // Centred on the origin corner (bottom-left, top-left, top-right, bottom-right).
        static constexpr float kDiagonal[4] = {45.0f, -45.0f, -135.0f, 135.0f};
        const Vector2 corners[4] = {{rect.x, rect.y},
                                    {rect.x, rect.YMax()},
                                    {rect.XMax(), rect.YMax()},
                                    {rect.XMax(), rect.y}};
        // The diagonal halves the corner's right angle, so 45 degrees back from it lies on one of
        // the two edges. Clockwise from the bottom-left corner, the sweep starts at 45 + 45 = 90,
        // along the left edge, and turns towards the bottom one.
        float start = kDiagonal[o] - sign * 45.0f;
        AddRadial(mesh, f, rect, corners[o], Radians(start), sign * Radians(90.0f) * amount);
    }
}

}  // namespace platform::sdl
