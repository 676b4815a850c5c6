// The gene the gene dialog shows, built by the gene screen: its id, the price of its next step
// and what that step is. IsCheckGene makes the dialog a plain view, without price or confirm.
#pragma once

#include <cstdint>
#include <string>

#include "screens/meta/GeneBuyState.h"

struct CheckGeneData {
    std::string Id;
    std::int32_t Price = 0;
    bool IsCheckGene = false;
    GeneBuyState Type = GeneBuyState::Unlock;
};
