// The gene catalogue, added in the start-up's third group and found by
// Global::GetSystem<GeneSystem>. Its constructor reads the gene rows through Global::Cfg, so the
// configuration system must be registered, with its tables loaded, before it is created.
#pragma once

#include <vector>

#include "core/BaseSystem.h"

namespace QuarnConfig {
class Gene;
}  // namespace QuarnConfig

class GeneSystem : public BaseSystem {
public:
    GeneSystem();

private:
    // The gene rows, to be filed by page into the dominant and the recessive lists.
    std::vector<const QuarnConfig::Gene*> _geneRows;
};
