// An agent's behaviour settings: its observation size, the sizes of its discrete branches, and
// its model.
//
// SetModel keeps the model asset and reads its bytes as a policy (PolicyModel.h) once per asset:
// giving the same asset again reuses what was read, also after another model or none was given
// in between. A refused file logs one warning with the asset's location and the reason, and the
// agent then has no policy. No part of a refused file is used.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/agents/PolicyModel.h"
#include "platform/packages/ModelAsset.h"

namespace platform {

class BehaviorParameters {
public:
    int32_t ObservationSize = 0;
    std::vector<int32_t> BranchSizes;

    void SetModel(std::shared_ptr<const ModelAsset> model);
    const std::shared_ptr<const ModelAsset>& Model() const { return _model; }
    // The policy read from the current model; null without a model or when it was refused.
    const PolicyModel* Policy() const;

private:
    std::shared_ptr<const ModelAsset> _model;
    std::shared_ptr<const ModelAsset> _readAsset;
    std::unique_ptr<PolicyModel> _readPolicy;
};

}  // namespace platform
