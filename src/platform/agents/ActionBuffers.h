// The actions the runtime delivers to an agent: one int per discrete branch, each in
// [0, branch size). The list is the runtime's own and holds only during OnActionReceived.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

struct ActionBuffers {
    std::span<const int32_t> DiscreteActions;

    size_t BranchCount() const { return DiscreteActions.size(); }
    // The action of that branch; 0 for a branch the decision does not have.
    int32_t Discrete(size_t branch) const {
        return branch < DiscreteActions.size() ? DiscreteActions[branch] : 0;
    }
};

}  // namespace platform
