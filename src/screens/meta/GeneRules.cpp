/*
 * Turns a saved gene, or its absence, into the next purchase step and its price; only Saved
 * touches the save data.
 */
#include "screens/meta/GeneRules.h"

#include "config/Gene.h"
#include "data/GeneInterface.h"
#include "data/ServerSaver.h"

namespace GeneRules {

std::optional<Server::Gene> Saved(const std::string& id) {
    return Server::ServerSaver::GetInst().LoadInList<std::optional<Server::Gene>>(
        GeneInterface::SaverKey, id, std::nullopt);
}

GeneBuyState State(const std::optional<Server::Gene>& gene) {
    if (!gene)
        return GeneBuyState::Unlock;
    if (gene->AdvancedLevel > kMaxAdvancedLevel || gene->Level >= kMaxLevel)
        return GeneBuyState::Max;
    return GeneBuyState::Upgrade;
}

std::int32_t Price(const QuarnConfig::Gene& row, const std::optional<Server::Gene>& gene) {
    const std::int32_t level = gene ? gene->Level : 0;
    // With a price of 100 and a ladder of 50, unlocking costs 100 and the step from level 3 costs
    // 250.
    return row.price() + level * row.ladder();
}

}  // namespace GeneRules
