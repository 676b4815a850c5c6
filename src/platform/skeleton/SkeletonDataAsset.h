// A skeleton data asset: a skeleton file (SkeletonJson.h) with its sprite atlases, loaded by
// resource path ("Spine/UI/Monster/Red" -> assets/Spine/UI/Monster/Red.skel.json) and kept for
// the whole run, one object per path. Each atlas comes with its primary material, the skeleton
// shader over the atlas texture (Material.h); figures copy it before they change it.
//
// Load gives null, with the reason logged, for a path with no file, a file that is not JSON or
// not a valid skeleton, or an atlas that does not load; failures are not cached.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/SpriteAtlas.h"
#include "platform/scene/Material.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

class SkeletonDataAsset {
public:
    struct AtlasAsset {
        std::shared_ptr<const SpriteAtlas> atlas;
        std::shared_ptr<const Material> primaryMaterial;
    };

    static std::shared_ptr<const SkeletonDataAsset> Load(std::string_view path);

    const std::string& Path() const { return _path; }
    const std::shared_ptr<const SkeletonData>& GetSkeletonData() const { return _data; }
    const std::vector<AtlasAsset>& Atlases() const { return _atlases; }

private:
    SkeletonDataAsset() = default;

    std::string _path;
    std::shared_ptr<const SkeletonData> _data;
    std::vector<AtlasAsset> _atlases;
};

}  // namespace platform
