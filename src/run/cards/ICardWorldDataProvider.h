// Everything the card table asks of the game's content. The table works without one: then
// nothing is spawned, nothing composes and nothing is loaded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Vector3.h"
#include "run/cards/GameCardViewData.h"

class ICardWorldDataProvider {
public:
    virtual ~ICardWorldDataProvider() = default;

    // The card's view, rarity and slot point rolled; an empty id when the id has no card.
    virtual GameCardViewData GetCardDataById(const std::string& id) = 0;
    // The id the two compose into; none or empty when they do not compose.
    virtual std::optional<std::string> GetCraftCardId(const std::string& leftId,
                                                      const std::string& rightId) = 0;
    // The package's view with its contents rolled; an empty id when the id has no package.
    virtual GameCardViewData GetCardPackageById(const std::string& cardPackId) = 0;
    // The package ids to deal after a won fight.
    virtual std::optional<std::vector<std::string>> GetRandomCardPackageId() = 0;
    // Whether the card may be dropped on the battle zone (it lights the zone up).
    virtual bool CanUseForBattle(const std::string& cardId) = 0;
    // The saved packages with their offsets from the spawn point.
    virtual std::optional<std::vector<std::pair<GameCardViewData, platform::Vector3>>>
    GetCachedPackageCards() = 0;
    // The saved cards with their world positions.
    virtual std::optional<std::vector<std::pair<GameCardViewData, platform::Vector3>>>
    GetCachedCardIds() = 0;
    // The table's capacity in cards.
    virtual int32_t GetCardCapacity() = 0;
};
