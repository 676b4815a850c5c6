// The geometry of images: which points of the rectangle each type covers, and the texture
// coordinates where it matters (slices, repeats).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/sdl/MeshBuilder.h"

namespace {

using namespace platform;
using platform::sdl::Mesh;
using platform::sdl::MeshBuilder;
using platform::sdl::SpriteFrame;

float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// The texture coordinate at p when a triangle of the mesh covers it.
std::optional<Vector2> UvAt(const Mesh& mesh, Vector2 p) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[static_cast<size_t>(mesh.indices[i])];
        const auto& b = mesh.vertices[static_cast<size_t>(mesh.indices[i + 1])];
        const auto& c = mesh.vertices[static_cast<size_t>(mesh.indices[i + 2])];
        float area = Cross(a.position, b.position, c.position);
        if (std::fabs(area) < 1e-9f)
            continue;
        float wa = Cross(b.position, c.position, p) / area;
        float wb = Cross(c.position, a.position, p) / area;
        float wc = Cross(a.position, b.position, p) / area;
        if (wa < -1e-5f || wb < -1e-5f || wc < -1e-5f)
            continue;
        return a.uv * wa + b.uv * wb + c.uv * wc;
    }
    return std::nullopt;
}

bool Covered(const Mesh& mesh, Vector2 p) {
    return UvAt(mesh, p).has_value();
}

const Rect kRect(-50, -50, 100, 100);

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vector2 inside;
    Vector2 outside;
};

class FilledImages : public ::testing::TestWithParam<FillCase> {};

TEST_P(FilledImages, CoverTheSweptPartOnly) {
    const FillCase& c = GetParam();
    Mesh mesh;
    MeshBuilder::AddFilled(mesh, SpriteFrame{}, kRect, c.method, c.origin, c.clockwise, c.amount);
    EXPECT_TRUE(Covered(mesh, c.inside));
    EXPECT_FALSE(Covered(mesh, c.outside));
}

using M = Image::FillMethod;
INSTANTIATE_TEST_SUITE_P(
    Fills, FilledImages,
    ::testing::Values(
        FillCase{"horizontal_from_left", M::Horizontal, 0, true, 0.5f, {-25, 0}, {25, 0}},
        FillCase{"horizontal_from_right", M::Horizontal, 1, true, 0.25f, {40, 0}, {0, 0}},
        FillCase{"vertical_from_top", M::Vertical, 1, true, 0.5f, {0, 25}, {0, -25}},
        // From the bottom, clockwise: a quarter turn sweeps the lower-left quadrant.
        FillCase{"radial360_quarter", M::Radial360, 0, true, 0.25f, {-20, -30}, {20, -30}},
        FillCase{"radial360_ccw", M::Radial360, 0, false, 0.25f, {20, -30}, {-20, -30}},
        // Three quarters from the top, clockwise: all but the upper-left quadrant.
        FillCase{"radial360_three_quarters", M::Radial360, 2, true, 0.75f, {-30, -30}, {-20, 30}},
        // About the bottom edge's middle, clockwise from the left: the left half.
        FillCase{"radial180_half", M::Radial180, 0, true, 0.5f, {-30, 20}, {30, 20}},
        // About the lower-left corner, clockwise from straight up: above the diagonal.
        FillCase{"radial90_half", M::Radial90, 0, true, 0.5f, {-40, 40}, {40, -40}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MeshBuilder, FillAmountsZeroAndOneCoverNothingAndEverything) {
    Mesh mesh;
    MeshBuilder::AddFilled(mesh, SpriteFrame{}, kRect, M::Radial360, 0, true, 0.0f);
    EXPECT_TRUE(mesh.Empty());
    MeshBuilder::AddFilled(mesh, SpriteFrame{}, kRect, M::Radial360, 0, true, 1.0f);
    for (Vector2 p : {Vector2{-49, -49}, Vector2{49, 49}, Vector2{0, 0}, Vector2{-49, 49}}) {
        EXPECT_TRUE(Covered(mesh, p));
    }
}

TEST(MeshBuilder, SlicedKeepsBordersAtNativeSizeAndShrinksThemTogetherWhenTooWide) {
    // A 12 x 12 sprite with 4-pixel borders, the whole texture.
    SpriteFrame f{Rect(0, 0, 1, 1), {12, 12}, SpriteBorder{4, 4, 4, 4}};
    Mesh mesh;
    MeshBuilder::AddSliced(mesh, f, Rect(0, 0, 100, 60), true);
    EXPECT_EQ(mesh.indices.size(), 9u * 6u);
    // 2 units in is inside the left border (u < 1/3); 10 units in is the centre.
    EXPECT_NEAR(UvAt(mesh, {2, 30})->x, 2.0f / 12.0f, 1e-5f);
    EXPECT_NEAR(UvAt(mesh, {4, 30})->x, 4.0f / 12.0f, 1e-5f);
    EXPECT_NEAR(UvAt(mesh, {96, 30})->x, 8.0f / 12.0f, 1e-5f);

    // Without its centre, the middle is empty.
    mesh.Clear();
    MeshBuilder::AddSliced(mesh, f, Rect(0, 0, 100, 60), false);
    EXPECT_FALSE(Covered(mesh, {50, 30}));
    EXPECT_TRUE(Covered(mesh, {2, 30}));

    // 6 units wide: each side border becomes 3, the corners meet and the centre has no width.
    mesh.Clear();
    MeshBuilder::AddSliced(mesh, f, Rect(0, 0, 6, 60), true);
    EXPECT_NEAR(UvAt(mesh, {2.9f, 30})->x, 2.9f / 3.0f * (4.0f / 12.0f), 1e-4f);
    EXPECT_NEAR(UvAt(mesh, {3.1f, 30})->x, 8.0f / 12.0f + 0.1f / 3.0f * (4.0f / 12.0f), 1e-4f);
}

TEST(MeshBuilder, TiledRepeatsTheSpriteFromTheLowerLeftCorner) {
    // A sprite in the texture's right half, 10 pixels wide.
    SpriteFrame f{Rect(0.5f, 0, 0.5f, 1), {10, 10}, {}};
    Mesh mesh;
    MeshBuilder::AddTiled(mesh, f, Rect(0, 0, 25, 10));
    // Three tiles across: 0..10, 10..20, 20..25 (cut).
    EXPECT_EQ(mesh.indices.size(), 3u * 6u);
    EXPECT_NEAR(UvAt(mesh, {2.5f, 5})->x, 0.625f, 1e-5f);
    EXPECT_NEAR(UvAt(mesh, {12.5f, 5})->x, 0.625f, 1e-5f);
    EXPECT_NEAR(UvAt(mesh, {24, 5})->x, 0.5f + 0.4f * 0.5f, 1e-5f);
}

TEST(MeshBuilder, WrappedQuadCutsWhereCoordinatesCrossAWholeNumber) {
    Mesh mesh;
    MeshBuilder::AddWrappedQuad(mesh, Rect(0, 0, 100, 10), Rect(0.75f, 0, 1.0f, 1));
    // 0.75..1 over the first quarter, then 0..0.75.
    EXPECT_EQ(mesh.indices.size(), 2u * 6u);
    EXPECT_NEAR(UvAt(mesh, {10, 5})->x, 0.85f, 1e-5f);
    EXPECT_NEAR(UvAt(mesh, {50, 5})->x, 0.25f, 1e-5f);

    // Backwards and negative: -0.5 .. -1.5 reads 0.5 down to 0 then 1 down to 0.5.
    mesh.Clear();
    MeshBuilder::AddWrappedQuad(mesh, Rect(0, 0, 100, 10), Rect(-0.5f, 0, -1.0f, 1));
    EXPECT_NEAR(UvAt(mesh, {25, 5})->x, 0.25f, 1e-5f);
    EXPECT_NEAR(UvAt(mesh, {75, 5})->x, 0.75f, 1e-5f);

    // Too many repeats to cut: drawn once, stretched.
    mesh.Clear();
    MeshBuilder::AddWrappedQuad(mesh, Rect(0, 0, 100, 10), Rect(0, 0, 1e6f, 1));
    EXPECT_EQ(mesh.indices.size(), 6u);
}

TEST(MeshBuilder, PreserveAspectFitsTheSpriteAboutThePivot) {
    // A 2:1 sprite in a square with its pivot at the centre: a band through the middle.
    SpriteFrame f{Rect(0, 0, 1, 1), {20, 10}, {}};
    Mesh mesh;
    MeshBuilder::AddSimple(mesh, f, kRect, true);
    EXPECT_TRUE(Covered(mesh, {0, 24}));
    EXPECT_FALSE(Covered(mesh, {0, 26}));
    EXPECT_FALSE(Covered(mesh, {0, -26}));
}

}  // namespace
