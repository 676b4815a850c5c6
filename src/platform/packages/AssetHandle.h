// What a synchronous package load returns: the loaded object, or none. The object is given out
// only as the kind it was loaded as; asking for another kind gives null.
#pragma once

#include <memory>

#include "platform/packages/PackageAssetType.h"

namespace platform {

class AssetHandle {
public:
    AssetHandle() = default;
    AssetHandle(PackageAssetType type, std::shared_ptr<const void> asset)
        : _type(type), _asset(std::move(asset)) {}

    bool HasAsset() const { return _asset != nullptr; }
    PackageAssetType Type() const { return _type; }

    template <typename T>
    std::shared_ptr<const T> AssetObject() const {
        if (_asset == nullptr || _type != PackageAssetTypeOf<T>::value) return nullptr;
        return std::static_pointer_cast<const T>(_asset);
    }
    const std::shared_ptr<const void>& RawAsset() const { return _asset; }

private:
    PackageAssetType _type = PackageAssetType::Sprite;
    std::shared_ptr<const void> _asset;
};

}  // namespace platform
