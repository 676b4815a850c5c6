/*
 * Keeps an agent's model together with the policy parsed from it. SetModel parses and Policy only
 * compares the two asset pointers, so asking for the policy is cheap.
 */
#include "platform/agents/BehaviorParameters.h"

#include <string>

#include "platform/base/Log.h"

namespace platform {

void BehaviorParameters::SetModel(std::shared_ptr<const ModelAsset> model) {
    _model = std::move(model);
    if (_model == nullptr || _model == _readAsset)
        return;
    std::string reason;
    _readPolicy = PolicyModel::Load(_model->Bytes(), &reason);
    // Set even when Load refuses, so the same bad asset isn't parsed or logged again.
    _readAsset = _model;
    if (_readPolicy == nullptr) {
        Log::Warning("The agent model " + _model->Name() + " is refused (" + reason +
                     "); the agent has no model");
    }
}

const PolicyModel* BehaviorParameters::Policy() const {
    return _model != nullptr && _model == _readAsset ? _readPolicy.get() : nullptr;
}

}  // namespace platform
