#include "data/GeneInterface.h"

#include "data/ServerSaver.h"
#include "platform/base/Log.h"

using Server::Gene;
using Server::ServerSaver;

std::optional<std::vector<Gene>> GeneInterface::Items() {
    return ServerSaver::GetInst().LoadListArray<Gene>(SaverKey);
}

void GeneInterface::AddItem(const std::string& id) {
    if (id.empty())
        return;
    Gene gene;
    gene.Id = id;
    gene.Level = 1;
    gene.AdvancedLevel = 0;
    gene.Ad = 0;
    Store(gene);
}

void GeneInterface::GeneUpgrade(const std::string& id, std::int32_t level) {
    std::optional<Gene> gene = Load(id, "GeneUpgrade");
    if (!gene)
        return;
    gene->Level += level;
    Store(*gene);
}

void GeneInterface::GeneAdvanced(const std::string& id, std::int32_t level) {
    std::optional<Gene> gene = Load(id, "GeneAdvanced");
    if (!gene)
        return;
    gene->AdvancedLevel += level;
    gene->Ad = 0;
    Store(*gene);
}

void GeneInterface::GeneAdvancedAd(const std::string& id, std::int32_t adNum) {
    std::optional<Gene> gene = Load(id, "GeneAdvancedAd");
    if (!gene)
        return;
    gene->Ad += adNum;
    Store(*gene);
}

std::optional<Gene> GeneInterface::Load(const std::string& id, std::string_view operation) {
    std::optional<Gene> gene =
        ServerSaver::GetInst().LoadInList<std::optional<Gene>>(SaverKey, id, std::nullopt);
    if (!gene) {
        platform::Log::Warning("GeneInterface." + std::string(operation) + ": the gene \"" + id +
                               "\" is not owned");
    }
    return gene;
}

void GeneInterface::Store(const Gene& gene) {
    ServerSaver::GetInst().SaveInList(SaverKey, gene.Id, gene);
}
