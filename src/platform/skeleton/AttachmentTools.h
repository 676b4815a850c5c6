// The dress-up tools of skeleton figures: copy an attachment onto another sprite, and repack a
// skin's attachments into one new atlas texture.
//
// GetRemappedClone: a copy of a region attachment that shows the sprite, with the original's
// placement and colour and the sprite's own size (the original's with useOriginalRegionSize).
// With premultiplyAlpha the clone shows the sprite's pixels multiplied by their alpha, in a
// texture of their own; a sprite whose pixels cannot be read keeps its straight pixels (logged).
// Null for an attachment that is not a region, or for no sprite.
//
// GetRepackedSkin: a new skin of that name holding every attachment of the source skin, each
// region attachment copied onto its region in one new RGBA texture (8 bits a channel, no
// mipmaps) of at most maxAtlasSize pixels a side, padding pixels between regions; a region that
// several attachments share is packed once, and attachments that are not regions are copied
// unchanged. The material is a copy of the given one over the new texture. It raises
// RepackError when the regions do not fit, or a source texture's pixels cannot be read.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/scene/Material.h"
#include "platform/skeleton/Attachment.h"
#include "platform/skeleton/Skin.h"

namespace platform {

class AttachmentTools {
public:
    class RepackError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct Repacked {
        std::shared_ptr<Skin> skin;
        std::shared_ptr<Material> material;
        std::shared_ptr<const Texture> texture;
    };

    static constexpr int32_t kDefaultMaxAtlasSize = 1024;
    static constexpr int32_t kDefaultPadding = 2;

    static std::shared_ptr<Attachment> GetRemappedClone(const Attachment& original,
                                                        std::shared_ptr<const Sprite> sprite,
                                                        bool premultiplyAlpha,
                                                        bool useOriginalRegionSize = false);

    static Repacked GetRepackedSkin(const Skin& source, std::string newName,
                                    const Material& materialPropertySource,
                                    int32_t maxAtlasSize = kDefaultMaxAtlasSize,
                                    int32_t padding = kDefaultPadding);
};

}  // namespace platform
