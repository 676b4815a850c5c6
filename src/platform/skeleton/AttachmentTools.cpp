/*
 * Builds new attachments and textures from existing ones by copying pixels on the CPU.
 * GetRemappedClone puts one sprite on a copy of a region attachment and can multiply its pixels by
 * their alpha. GetRepackedSkin goes over the skin twice: first to collect distinct regions, which
 * it packs and copies into one atlas, then to rebuild the entries over that atlas. Both use the
 * same helpers, in which rectangles count y from the bottom while image rows run from the top. The
 * source attachments and skin are left unchanged.
 */
#include "platform/skeleton/AttachmentTools.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/assets/PngDecoder.h"
#include "platform/assets/RectPacker.h"
#include "platform/base/Log.h"
#include "platform/skeleton/RegionAttachment.h"

namespace platform {
namespace {

// A texture's pixels, from memory or decoded from its file.
std::optional<PngDecoder::Image> ReadPixels(const Texture& texture) {
    if (!texture.Pixels().empty()) {
        return PngDecoder::Image{texture.Width(), texture.Height(), texture.Pixels()};
    }
    if (texture.File().empty()) return std::nullopt;
    std::ifstream in(texture.File(), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = PngDecoder::DecodeRgba(bytes);
    // Sprite rectangles are measured against the texture's stated size, so a file decoded to
    // another size would put them over the wrong pixels.
    if (!image || image->width != texture.Width() || image->height != texture.Height()) {
        return std::nullopt;
    }
    return image;
}

// A sprite's rectangle in whole pixels, clipped to its texture.
struct PixelRect {
    int32_t x = 0;
    int32_t y = 0;  // from the bottom, as sprites count
    int32_t width = 0;
    int32_t height = 0;

    // Gives the rectangle a strict order, field by field, so that it can be part of a map key.
    auto Tie() const { return std::tie(x, y, width, height); }
    bool operator<(const PixelRect& o) const { return Tie() < o.Tie(); }
};

// Rounds each of the four values on its own, halves away from zero: an x of 10.5 becomes 11. It
// does not clip; callers use Inside to reject a rectangle that leaves the image.
PixelRect PixelsOf(const Sprite& sprite) {
    const Rect& r = sprite.GetRect();
    PixelRect p;
    p.x = static_cast<int32_t>(std::lround(r.x));
    p.y = static_cast<int32_t>(std::lround(r.y));
    p.width = static_cast<int32_t>(std::lround(r.width));
    p.height = static_cast<int32_t>(std::lround(r.height));
    return p;
}

// An empty rectangle fails as well, so a region that passes has at least one pixel.
bool Inside(const PixelRect& r, int32_t width, int32_t height) {
    return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= width &&
           r.y + r.height <= height;
}

// Copies a rectangle of rows between two top-to-bottom RGBA images whose rectangles count y
// from the bottom.
void Blit(const PngDecoder::Image& from, const PixelRect& src, std::vector<uint8_t>& to,
          int32_t toWidth, int32_t toHeight, int32_t dx, int32_t dy) {
    for (int32_t j = 0; j < src.height; ++j) {
        // Converts the rectangle's top edge to a row counted from the top. In an image 100 high, a
        // rectangle with y 10 and height 20 starts at row 100 - 30 = 70 and ends at row 89.
        // Nothing is checked here, so the rectangle must lie inside both images.
        int32_t srcRow = from.height - (src.y + src.height) + j;
        int32_t dstRow = toHeight - (dy + src.height) + j;
        // The cast comes before the multiplication so that the offset is computed in size_t and
        // not in 32-bit integers.
        const uint8_t* s = &from.rgba[(static_cast<size_t>(srcRow) * from.width + src.x) * 4];
        uint8_t* d = &to[(static_cast<size_t>(dstRow) * toWidth + dx) * 4];
        std::copy(s, s + static_cast<size_t>(src.width) * 4, d);
    }
}

}  // namespace

std::shared_ptr<Attachment> AttachmentTools::GetRemappedClone(const Attachment& original,
                                                              std::shared_ptr<const Sprite> sprite,
                                                              bool premultiplyAlpha,
                                                              bool useOriginalRegionSize) {
    const auto* region = dynamic_cast<const RegionAttachment*>(&original);
    if (region == nullptr || sprite == nullptr) return nullptr;
    // Copying the whole attachment keeps its placement, scale and colour; only the fields set
    // below differ.
    auto clone = std::make_shared<RegionAttachment>(*region);
    clone->path = sprite->Name();
    if (!useOriginalRegionSize) {
        clone->width = sprite->Size().x;
        clone->height = sprite->Size().y;
    }
    clone->region = sprite;
    // The copied flag described the original's region. Clearing it first makes it right for the
    // early returns below, which leave the clone on the given sprite.
    clone->premultipliedAlpha = false;
    if (!premultiplyAlpha) return clone;

    std::optional<PngDecoder::Image> pixels =
        sprite->GetTexture() ? ReadPixels(*sprite->GetTexture()) : std::nullopt;
    PixelRect rect = PixelsOf(*sprite);
    if (!pixels || !Inside(rect, pixels->width, pixels->height)) {
        Log::Warning("sprite '" + sprite->Name() +
                     "': its pixels cannot be read; it keeps its straight alpha");
        return clone;
    }
    std::vector<uint8_t> out(static_cast<size_t>(rect.width) * rect.height * 4);
    Blit(*pixels, rect, out, rect.width, rect.height, 0, 0);
    for (size_t i = 0; i < out.size(); i += 4) {
        unsigned a = out[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            // Adding 127 before dividing rounds to the nearest value. A channel of 200 with alpha
            // 128 gives (25600 + 127) / 255 = 100; alpha 255 leaves the channel unchanged and
            // alpha 0 makes it 0.
            out[i + c] = static_cast<uint8_t>((out[i + c] * a + 127) / 255);
        }
    }
    auto texture = Texture::CreateRgba(sprite->Name() + " (premultiplied)", rect.width, rect.height,
                                       std::move(out));
    if (texture == nullptr) return clone;
    // The new texture holds just this sprite's pixels, so the rectangle starts at 0, 0 and covers
    // all of it.
    clone->region = Sprite::Create(
        texture, Rect(0, 0, static_cast<float>(rect.width), static_cast<float>(rect.height)),
        sprite->Pivot(), sprite->Border(), sprite->Name());
    // Set only once the multiplied texture is in place, since the flag decides how the pixels are
    // blended.
    clone->premultipliedAlpha = true;
    return clone;
}

AttachmentTools::Repacked AttachmentTools::GetRepackedSkin(const Skin& source, std::string newName,
                                                           const Material& materialPropertySource,
                                                           int32_t maxAtlasSize, int32_t padding) {
    // The distinct regions, in the order the skin first names them.
    using RegionKey = std::pair<const Texture*, PixelRect>;
    // Maps a texture and pixel rectangle to an index shared by regions, sizes and the placement's
    // positions. Two attachments showing the same rectangle of one texture get the same index and
    // take up atlas space once. The raw pointers stay valid because regions holds the textures.
    std::map<RegionKey, size_t> regionIndex;
    std::vector<std::pair<std::shared_ptr<const Texture>, PixelRect>> regions;
    std::vector<RectPacker::Size> sizes;
    for (const auto& [key, attachment] : source.GetEntries()) {
        const auto* region = dynamic_cast<const RegionAttachment*>(attachment.get());
        if (region == nullptr || region->region == nullptr || !region->region->GetTexture()) {
            continue;
        }
        PixelRect rect = PixelsOf(*region->region);
        RegionKey k(region->region->GetTexture().get(), rect);
        if (regionIndex.count(k) != 0) continue;
        regionIndex[k] = regions.size();
        regions.emplace_back(region->region->GetTexture(), rect);
        sizes.push_back({rect.width, rect.height});
    }
    // Packing needs only the sizes, so a skin that does not fit fails before any texture is
    // decoded.
    auto placement = RectPacker::Pack(sizes, padding, maxAtlasSize);
    if (!placement) {
        throw RepackError("the regions of skin '" + source.Name() + "' do not fit in an atlas of " +
                          std::to_string(maxAtlasSize) + " pixels");
    }
    // Zero-filled, so the gaps between regions are fully transparent.
    std::vector<uint8_t> pixels(static_cast<size_t>(placement->width) * placement->height * 4, 0);
    // Keeps each texture's pixels for the length of the call, so a texture with many regions is
    // read once.
    std::map<const Texture*, PngDecoder::Image> decoded;
    for (size_t i = 0; i < regions.size(); ++i) {
        const auto& [texture, rect] = regions[i];
        auto it = decoded.find(texture.get());
        if (it == decoded.end()) {
            auto image = ReadPixels(*texture);
            if (!image) {
                throw RepackError("the pixels of texture '" + texture->Path() + "' cannot be read");
            }
            it = decoded.emplace(texture.get(), std::move(*image)).first;
        }
        if (!Inside(rect, it->second.width, it->second.height)) {
            throw RepackError("a region lies outside texture '" + texture->Path() + "'");
        }
        Blit(it->second, rect, pixels, placement->width, placement->height,
             placement->positions[i].x, placement->positions[i].y);
    }
    Repacked result;
    result.texture =
        Texture::CreateRgba(newName, placement->width, placement->height, std::move(pixels));
    if (result.texture == nullptr) {
        throw RepackError("the atlas of skin '" + newName + "' cannot be made");
    }
    // The given material is cloned before its name and texture change, so other users of it see no
    // difference.
    result.material = materialPropertySource.Clone();
    result.material->SetName(newName);
    result.material->SetMainTexture(result.texture);
    result.skin = std::make_shared<Skin>(newName);
    for (const auto& [key, attachment] : source.GetEntries()) {
        const auto* region = dynamic_cast<const RegionAttachment*>(attachment.get());
        // This test and the rounding below must match those of the first pass; otherwise at()
        // would throw for a region that was never indexed.
        if (region == nullptr || region->region == nullptr || !region->region->GetTexture()) {
            // The new skin gets the same attachment object, not a copy of it.
            result.skin->SetAttachment(key.first, key.second, attachment);
            continue;
        }
        const Sprite& sprite = *region->region;
        PixelRect rect = PixelsOf(sprite);
        size_t i = regionIndex.at(RegionKey(sprite.GetTexture().get(), rect));
        const RectPacker::Position& at = placement->positions[i];
        // Only the region changes. Width, height and the premultiplied flag carry over, which fits
        // because the pixels were copied unaltered.
        auto copy = std::make_shared<RegionAttachment>(*region);
        copy->region =
            Sprite::Create(result.texture,
                           Rect(static_cast<float>(at.x), static_cast<float>(at.y),
                                static_cast<float>(rect.width), static_cast<float>(rect.height)),
                           sprite.Pivot(), sprite.Border(), sprite.Name());
        result.skin->SetAttachment(key.first, key.second, std::move(copy));
    }
    return result;
}

}  // namespace platform
