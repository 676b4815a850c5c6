/*
 * Builds a model asset by moving in its name and bytes, and hands it out as const.
 */
#include "platform/packages/ModelAsset.h"

namespace platform {

std::shared_ptr<const ModelAsset> ModelAsset::Create(std::string name, std::string bytes) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<ModelAsset> model(new ModelAsset());
    model->_name = std::move(name);
    model->_bytes = std::move(bytes);
    return model;
}

}  // namespace platform
