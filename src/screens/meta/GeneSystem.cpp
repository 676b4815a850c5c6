/*
 * Splits the configured genes into two paged tiers at construction, then answers queries about
 * them. The row pointers are kept, so the configuration tables must outlive this system. Level
 * checks read the save data on every call, so their answers follow the player's progress.
 */
#include "screens/meta/GeneSystem.h"

#include <optional>

#include "config/ConfigSystem.h"
#include "config/Gene.h"
#include "core/Global.h"
#include "data/Gene.h"
#include "data/GeneInterface.h"
#include "data/ServerSaver.h"
#include "platform/base/Log.h"

GeneSystem::GeneSystem() {
    // Without configuration the catalogue stays empty: GetGeneIds returns nothing and
    // IsAllDominantMaxLevel returns true.
    if (Global::Cfg == nullptr) {
        platform::Log::Error("GeneSystem: the configuration system is not registered");
        return;
    }
    _geneRows = Global::Cfg->GetCfgAllGene();
    for (const QuarnConfig::Gene* row : _geneRows)
        AddGeneData(row->isDominant() ? _listDominantGene : _listImplicitGene, *row);
}

void GeneSystem::AddGeneData(std::vector<std::shared_ptr<GeneData>>& pages,
                             const QuarnConfig::Gene& row) {
    // The sign is tested before the cast, as a negative number would become a huge index. A
    // negative page therefore opens a new one.
    if (row.page() >= 0 && static_cast<std::size_t>(row.page()) < pages.size()) {
        pages[static_cast<std::size_t>(row.page())]->geneList.push_back(row.id());
        return;
    }
    auto page = std::make_shared<GeneData>();
    page->geneList.push_back(row.id());
    pages.push_back(std::move(page));
}

std::vector<std::string> GeneSystem::GetGeneIds(bool isDominant) const {
    std::vector<std::string> ids;
    for (const QuarnConfig::Gene* row : _geneRows) {
        if (row->isDominant() == isDominant)
            ids.push_back(row->id());
    }
    return ids;
}

bool GeneSystem::IsAllDominantMaxLevel() const {
    for (const QuarnConfig::Gene* row : _geneRows) {
        if (row->isDominant() && !IsMaxLevel(row->id()))
            return false;
    }
    return true;
}

bool GeneSystem::IsMaxLevel(const std::string& id) {
    const std::optional<Server::Gene> gene =
        Server::ServerSaver::GetInst().LoadInList<std::optional<Server::Gene>>(
            GeneInterface::SaverKey, id, std::nullopt);
    // An unsaved gene counts as below the gate.
    return gene.has_value() && gene->Level > 2;
}
