// An attachment that draws one sprite region as a quad in its bone's space: the region's pivot
// sits at (x, y), the quad is width x height units, scaled, then turned by rotation degrees.
//
// premultipliedAlpha says whether the region's pixels are already multiplied by their alpha
// (the front end blends them with "one, one minus source alpha" then); regions of the skeleton
// atlases are not.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/skeleton/Attachment.h"

namespace platform {

class RegionAttachment : public Attachment {
public:
    explicit RegionAttachment(std::string name) : Attachment(std::move(name)) {}

    // The atlas region's name in the skeleton file.
    std::string path;
    std::shared_ptr<const Sprite> region;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float width = 0.0f;
    float height = 0.0f;
    Color color = Color::White();
    bool premultipliedAlpha = false;

    // The quad's corners in bone space: bottom-left, top-left, top-right, bottom-right of the
    // region.
    std::array<Vector2, 4> LocalCorners() const;

    std::shared_ptr<Attachment> Copy() const override {
        return std::make_shared<RegionAttachment>(*this);
    }
};

}  // namespace platform
