// The gene catalogue, added in the start-up's third group and found by
// Global::GetSystem<GeneSystem>. Its constructor reads the gene rows through Global::Cfg, so the
// configuration system must be registered, with its tables loaded, before it is created.
//
// - Pages: every row, in table order, goes to its tier (dominant or implicit). A row whose page
//   is below the number of pages the tier has joins that page; any other row opens a new page
//   at the end, whatever its number. Rows 0, 0, 1, 1, 2 give pages of 2, 2 and 1 ids; rows 0,
//   2, 1 give pages of 1 and 2. The pages never change afterwards.
// - The gate: a gene is at gate level when it is saved at level 3 or more (IsMaxLevel).
//   IsAllDominantMaxLevel holds when every dominant row's gene is, also with no dominant row.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BaseSystem.h"
#include "screens/meta/GeneData.h"

namespace QuarnConfig {
class Gene;
}  // namespace QuarnConfig

class GeneSystem : public BaseSystem {
public:
    GeneSystem();

    // The tier's pages as a new list; the pages themselves are shared.
    std::vector<std::shared_ptr<GeneData>> GetDominantGene() const { return _listDominantGene; }
    std::vector<std::shared_ptr<GeneData>> GetImplicitGene() const { return _listImplicitGene; }
    // The ids of the tier's rows, in table order.
    std::vector<std::string> GetGeneIds(bool isDominant) const;
    bool IsAllDominantMaxLevel() const;
    static bool IsMaxLevel(const std::string& id);

private:
    static void AddGeneData(std::vector<std::shared_ptr<GeneData>>& pages,
                            const QuarnConfig::Gene& row);

    std::vector<const QuarnConfig::Gene*> _geneRows;
    std::vector<std::shared_ptr<GeneData>> _listDominantGene;
    std::vector<std::shared_ptr<GeneData>> _listImplicitGene;
};
