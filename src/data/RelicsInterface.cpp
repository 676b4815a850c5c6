/*
 * Stores, finds and pays out the relics of dead heroes through the player-data store. A lookup
 * also tidies the store: it deletes out-of-range relics on its way to a match, and takes the match
 * out too, so the caller holds the last copy and must pass it to ReceiveAwards.
 */
#include "data/RelicsInterface.h"

#include <algorithm>
#include <vector>

#include "data/BagInterface.h"
#include "data/DataMgr.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"

using Server::DataMgr;
using Server::Relics;

void RelicsInterface::Save(std::shared_ptr<Relics> relics) {
    if (relics == nullptr || relics->seniority <= 0)
        return;
    // Read before the move below: the order in which call arguments are set up is not fixed, so
    // the pointer could already be empty.
    const std::int32_t seniority = relics->seniority;
    DataMgr::SetValue<Relics>(seniority, std::move(relics));
}

std::shared_ptr<Relics> RelicsInterface::GetRelicsByLevel(std::int32_t currentSeniority,
                                                          std::int32_t levelId) {
    // GetAll hands over a copy of the list, so the deletions below do not disturb the walk.
    const auto all = DataMgr::GetAll<Relics>();
    if (!all)
        return nullptr;
    for (const std::shared_ptr<Relics>& relic : *all) {
        if (relic == nullptr)
            continue;
        // With current generation 5, relics of 4, 3 and 2 give 1 to 3 and may stay; 1 gives 4 and
        // goes; 5 or 6 give 0 and go.
        const std::int32_t distance = std::max(0, currentSeniority - relic->seniority);
        if (distance == 0 || distance > MAX_SAVE_SENIORITY_RELICS) {
            DataMgr::DeleteValue<Relics>(relic->seniority);
        } else if (relic->deadLevel == levelId) {
            DataMgr::DeleteValue<Relics>(relic->seniority);
            return relic;
        }
    }
    return nullptr;
}

void RelicsInterface::ReceiveAwards(const Relics& relics) {
    if (relics.skillId != 0)
        BagInterface::AddItem(relics.skillId, relics.skillLevel);
    PlayerInterface::AddProperty(Server::PropertyId::Gold, relics.gold);
}
