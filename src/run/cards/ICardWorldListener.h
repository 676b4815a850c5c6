// What the card table reports to the game. Without a listener nothing is reported and a piece
// dropped on the battle zone is used.
//
// The store key: OnNewCard and OnNewCardPackage return the key of the record the listener
// stored for the piece (0 for none); the table keeps it in the piece's view data and passes it
// back when that piece is consumed, sold or opened.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Vector3.h"
#include "run/cards/GameCardViewData.h"

namespace platform {
class GameObject;
}

class ICardWorldListener {
public:
    virtual ~ICardWorldListener() = default;

    // A piece was released over the battle zone: true uses it, false sends it back.
    virtual bool OnUseForBattle(const GameCardViewData& cardData) = 0;
    // A card leaves the table (used, sold or composed).
    virtual void OnConsumeCard(const std::string& id, int64_t storeKey) = 0;
    // A card was released over the sell zone, before it is consumed.
    virtual void OnSellCard(const std::string& id, int64_t storeKey) = 0;
    // A card was spawned with events; pos is where it lands (world).
    virtual int64_t OnNewCard(const GameCardViewData& data, platform::Vector3 pos,
                              platform::GameObject* cardGO) = 0;
    // A composition completed: both cards are consumed, the result not yet spawned.
    virtual void OnCraftCard(const std::string& leftCardId, const std::string& rightCardId,
                             const std::string& id) = 0;
    // A package was spawned with events; pos is its offset from the spawn point.
    virtual int64_t OnNewCardPackage(const std::string& cardPackId,
                                     const std::optional<std::vector<std::string>>& cardIds,
                                     platform::Vector3 pos, platform::GameObject* cardPackGO) = 0;
    // A package was tapped; success is false when the table was full.
    virtual void OnOpenCardPackage(bool success, const std::string& cardPackId,
                                   const std::vector<std::string>& cardIds, int64_t storeKey) = 0;
    // A piece was picked up (true) or released (false).
    virtual void OnSelectedCard(const std::string& cardId, bool selected) = 0;
};
