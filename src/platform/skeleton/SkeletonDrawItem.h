// One textured quad of a skeleton figure, as the front end draws it: a slot's region attachment
// placed by its bone.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/base/Color.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"

namespace platform {

class Material;
class Object;
class Texture;

struct SkeletonDrawItem {
    const Object* figure = nullptr;  // the SkeletonGraphic or SkeletonAnimation
    std::shared_ptr<const Texture> texture;
    // The region in texture pixels, origin at the texture's lower-left corner (as Sprite has
    // it); the front end flips y for image rows that run top to bottom.
    Rect region;
    // Where the region's bottom-left, top-left, top-right and bottom-right corners go.
    std::array<Vector2, 4> corners;
    // Figure colour x skeleton colour x slot colour x attachment colour.
    Color color;
    // The figure's material (the fill of the hit flash), null for world figures.
    const Material* material = nullptr;
    bool premultipliedAlpha = false;
    int32_t slotIndex = 0;
    int32_t sortingOrder = 0;
};

}  // namespace platform
