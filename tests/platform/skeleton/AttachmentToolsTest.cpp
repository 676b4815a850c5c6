/*
 * Checks the chain that turns loose images into one skeleton atlas: decoding PNGs, packing
 * rectangles, then cloning attachments onto new sprites and repacking a skin's regions into a
 * single texture. The decoder and packer are tested alone with generated input. The attachment
 * tests start from the fixture's figure, make clones or collected skins from it, and read pixels
 * back from the resulting textures to show that the right image landed in the right rectangle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/PngDecoder.h"
#include "platform/assets/RectPacker.h"
#include "platform/assets/Sprite.h"
#include "platform/skeleton/AttachmentTools.h"
#include "platform/skeleton/RegionAttachment.h"
#include "testing/SkeletonFixture.h"

namespace {

using namespace platform;

// The pixel at (x, y) of an RGBA texture held in memory, y counted from the bottom.
std::vector<uint8_t> PixelAt(const Texture& t, int x, int y) {
    // Rows are stored top first, so y = 0 is row Height() - 1. Four bytes make a pixel, and x and
    // y must lie inside the texture, as nothing here checks them.
    size_t at = (static_cast<size_t>(t.Height() - 1 - y) * t.Width() + x) * 4;
    return {t.Pixels()[at], t.Pixels()[at + 1], t.Pixels()[at + 2], t.Pixels()[at + 3]};
}

TEST(PngDecoderTest, EveryRowFilterDecodesToTheSamePixels) {
    std::vector<uint8_t> px;
    // The channels change from pixel to pixel at different rates, so a filter that took the wrong
    // neighbour or channel would show. Red reaches 14 * 17 = 238 and green falls to 129, so
    // neither leaves the byte range; blue is wrapped.
    for (int i = 0; i < 5 * 3; ++i) {
        px.insert(px.end(), {static_cast<uint8_t>(i * 17), static_cast<uint8_t>(255 - i * 9),
                             static_cast<uint8_t>((i * 53) % 256), static_cast<uint8_t>(100 + i)});
    }
    // PNG defines five row filters: none, sub, up, average and Paeth.
    for (int filter = 0; filter <= 4; ++filter) {
        auto image = PngDecoder::DecodeRgba(testing_png::EncodeRgba(5, 3, px, filter));
        ASSERT_TRUE(image) << "filter " << filter;
        EXPECT_EQ(image->width, 5);
        EXPECT_EQ(image->height, 3);
        EXPECT_EQ(image->rgba, px) << "filter " << filter;
    }
    std::string good = testing_png::EncodeRgba(5, 3, px);
    // The closing IEND chunk takes 12 bytes, so losing 20 also cuts into the chunk before it.
    EXPECT_FALSE(PngDecoder::DecodeRgba(good.substr(0, good.size() - 20)));
    EXPECT_FALSE(PngDecoder::DecodeRgba("GIF89a"));
}

TEST(RectPackerTest, PlacesEveryRectangleApartInsideThePowerOfTwoAtlas) {
    std::vector<RectPacker::Size> sizes = {{100, 40}, {30, 30}, {200, 90}, {16, 16},
                                           {64, 64},  {90, 12}, {30, 30}};
    // A border of 2 around the rectangles, and an atlas side of at most 1024.
    auto p = RectPacker::Pack(sizes, 2, 1024);
    ASSERT_TRUE(p);
    // A power of two has a single bit set, so clearing the lowest bit leaves 0: 256 & 255 is 0,
    // 300 & 299 is not. Zero would pass too, but the bounds below rule it out.
    EXPECT_EQ(p->width & (p->width - 1), 0);
    EXPECT_EQ(p->height & (p->height - 1), 0);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto& a = p->positions[i];
        EXPECT_GE(a.x, 2);
        EXPECT_GE(a.y, 2);
        EXPECT_LE(a.x + sizes[i].width + 2, p->width);
        EXPECT_LE(a.y + sizes[i].height + 2, p->height);
        for (size_t j = i + 1; j < sizes.size(); ++j) {
            const auto& b = p->positions[j];
            // Two rectangles are apart when a gap of 2 separates them along at least one axis: one
            // 100 wide at x = 2 needs its right neighbour at 104 or beyond. The test is symmetric,
            // so each pair is checked once.
            bool apart = a.x + sizes[i].width + 2 <= b.x || b.x + sizes[j].width + 2 <= a.x ||
                         a.y + sizes[i].height + 2 <= b.y || b.y + sizes[j].height + 2 <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    // Wider than the limit by itself.
    EXPECT_FALSE(RectPacker::Pack({{1100, 10}}, 2, 1024));
    // Each fits alone, but two side by side need more than 1200 in either direction.
    EXPECT_FALSE(RectPacker::Pack({{600, 600}, {600, 600}, {600, 600}, {600, 600}}, 2, 1024));
}

class AttachmentToolsTest : public SkeletonTest {
protected:
    // The figure's own body attachment from its default skin, const because it belongs to the
    // loaded data; null if the entry is no region attachment.
    std::shared_ptr<const RegionAttachment> Body() {
        auto data = LoadFigure()->GetSkeletonData();
        return std::dynamic_pointer_cast<const RegionAttachment>(
            data->defaultSkin->GetAttachment(data->FindSlotIndex("s_body"), "body"));
    }
};

TEST_F(AttachmentToolsTest, ACloneTakesTheSpritesSizeAndKeepsItsPlace) {
    _assets->Write("Test/Cape.png", testing_png::Solid(24, 40, 200, 100, 50, 128));
    auto sprite = Sprite::Load("Test/Cape");
    auto original = Body();
    auto straight = std::dynamic_pointer_cast<RegionAttachment>(
        AttachmentTools::GetRemappedClone(*original, sprite, false));
    ASSERT_NE(straight, nullptr);
    EXPECT_EQ(straight->Name(), "body");
    // Without premultiplying, the clone refers to the given sprite itself and takes its 24 x 40
    // size.
    EXPECT_EQ(straight->region, sprite);
    EXPECT_FLOAT_EQ(straight->width, 24.0f);
    EXPECT_FLOAT_EQ(straight->height, 40.0f);
    EXPECT_FLOAT_EQ(straight->x, original->x);
    EXPECT_FALSE(straight->premultipliedAlpha);
    // The last argument keeps the original's size, 16 wide, instead of the sprite's 24.
    auto kept = std::dynamic_pointer_cast<RegionAttachment>(
        AttachmentTools::GetRemappedClone(*original, sprite, false, true));
    EXPECT_FLOAT_EQ(kept->width, 16.0f);

    auto pma = std::dynamic_pointer_cast<RegionAttachment>(
        AttachmentTools::GetRemappedClone(*original, sprite, true));
    ASSERT_NE(pma, nullptr);
    EXPECT_TRUE(pma->premultipliedAlpha);
    const Texture& t = *pma->region->GetTexture();
    // Colour is scaled by alpha, 128 / 255: 200 becomes 100, 100 becomes 50, 50 becomes 25. Alpha
    // itself stays 128.
    EXPECT_EQ(PixelAt(t, 3, 5), (std::vector<uint8_t>{100, 50, 25, 128}));
    EXPECT_EQ(AttachmentTools::GetRemappedClone(*original, nullptr, true), nullptr);
}

TEST_F(AttachmentToolsTest, ARepackPutsEachRegionOnceIntoOneNewAtlas) {
    auto data = LoadFigure()->GetSkeletonData();
    Skin collected("Collected skin");
    collected.CopySkin(*data->defaultSkin);  // a, b, b again, a again
    // Copied second, so that its entries win where slot and name are the same as in the default
    // skin.
    collected.CopySkin(*data->FindSkin("blue"));
    Material source("atlas");
    source.SetFloat("_FillPhase", 0.25f);

    auto repacked = AttachmentTools::GetRepackedSkin(collected, "Repacked skin", source);
    ASSERT_NE(repacked.texture, nullptr);
    EXPECT_LE(repacked.texture->Width(), 1024);
    EXPECT_LE(repacked.texture->Height(), 1024);
    EXPECT_EQ(repacked.skin->Name(), "Repacked skin");
    EXPECT_EQ(repacked.skin->Count(), collected.Count());
    EXPECT_EQ(repacked.material->MainTexture(), repacked.texture);
    EXPECT_FLOAT_EQ(repacked.material->GetFloat("_FillPhase"), 0.25f);
    // The source gives its properties to a new material and is itself left without a texture.
    EXPECT_EQ(source.MainTexture(), nullptr);

    struct Expect {
        const char* slot;
        const char* name;
        std::vector<uint8_t> colour;
    } expected[] = {{"s_body", "body", {0, 0, 255, 255}},  // "blue" replaced the default body
                    {"s_hand", "hand", {0, 255, 0, 255}},
                    {"s_eye", "eye_closed", {255, 0, 0, 255}}};
    for (const Expect& e : expected) {
        auto a = std::dynamic_pointer_cast<const RegionAttachment>(
            repacked.skin->GetAttachment(data->FindSlotIndex(e.slot), e.name));
        ASSERT_NE(a, nullptr) << e.name;
        EXPECT_EQ(a->region->GetTexture(), repacked.texture);
        const Rect& r = a->region->GetRect();
        // One pixel in from the rectangle's lower left corner, which is inside the region and
        // clear of its border.
        EXPECT_EQ(PixelAt(*repacked.texture, static_cast<int>(r.x) + 1, static_cast<int>(r.y) + 1),
                  e.colour)
            << e.name;
    }
    // "hand" and "eye" share region b: it is packed once.
    auto hand = std::dynamic_pointer_cast<const RegionAttachment>(
        repacked.skin->GetAttachment(data->FindSlotIndex("s_hand"), "hand"));
    auto eye = std::dynamic_pointer_cast<const RegionAttachment>(
        repacked.skin->GetAttachment(data->FindSlotIndex("s_eye"), "eye"));
    EXPECT_EQ(hand->region->GetRect(), eye->region->GetRect());
}

TEST_F(AttachmentToolsTest, ARepackThatCannotBeMadeRaises) {
    auto original = Body();
    Material source("atlas");
    _assets->Write("Test/Huge.png", testing_png::Solid(1100, 4, 1, 2, 3));
    Skin huge("huge");
    // The clone itself is made without trouble; it is the repack that meets the 1024 limit with a
    // region 1100 wide.
    huge.SetAttachment(
        0, "body", AttachmentTools::GetRemappedClone(*original, Sprite::Load("Test/Huge"), false));
    EXPECT_THROW(AttachmentTools::GetRepackedSkin(huge, "Repacked skin", source),
                 AttachmentTools::RepackError);

    // A texture known only by its size has no pixels to copy.
    auto blank = Sprite::Create(Texture::Create("blank", 8, 8), Rect(0, 0, 8, 8), {4, 4});
    Skin unreadable("unreadable");
    unreadable.SetAttachment(0, "body", AttachmentTools::GetRemappedClone(*original, blank, false));
    // At 8 x 8 the size would fit, so the missing pixels are the reason for the error.
    EXPECT_THROW(AttachmentTools::GetRepackedSkin(unreadable, "Repacked skin", source),
                 AttachmentTools::RepackError);
}

}  // namespace
