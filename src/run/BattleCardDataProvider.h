// The game's answers to the card table (ICardWorldDataProvider): card and package views from the
// configuration tables, the packages dealt after a won fight, the table's capacity, and the
// table as it was stored in the hero inventory.
//
// Every card and package on the table is one item of the hero inventory's "Secondary"
// collection (definitions KeyCardType and KeyCardPackageType); the item's inventory identity is
// the piece's store key, so each restored piece names its own item even when two share an id.
// Restoring (GetCachedCardIds) counts each restored skill card in the battle system's
// SkillCardCount, as a dealt one is counted: the table asks for it once per opening, right
// after the battlefield was set up.
//
// It holds no state: the battle system, the configuration, the save and the run director are
// read at call time through Global, and any of them missing gives the empty answer. Rows that do
// not exist give the empty view, false or nothing. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Vector3.h"
#include "run/cards/GameCardViewData.h"
#include "run/cards/ICardWorldDataProvider.h"

class ICardWorldDialogs;

namespace platform {
class Inventory;
class Item;
}  // namespace platform

class BattleCardDataProvider : public ICardWorldDataProvider {
public:
    static constexpr const char* KeyCardPackageType = "PlayerCardPackage";
    static constexpr const char* KeyCardPackageID = "CardPackageId";
    static constexpr const char* KeyCardIdArray = "CardIdArray";
    static constexpr const char* KeyCardType = "PlayerCard";
    static constexpr const char* KeyCardId = "CardId";
    static constexpr const char* KeyCardPosition = "CardPosition";
    static constexpr const char* KeyCardRarity = "CardRarity";
    static constexpr const char* KeyCardSlotPoint = "CardSlotPoint";

    static constexpr const char* KeyCardWorldCapacity = "card_world_capacity";
    static constexpr int32_t DefaultCardCapacity = 15;
    static constexpr const char* SecondaryPurpose = "Secondary";
    static constexpr const char* IconPrefix = "UI/Card/";
    static constexpr const char* DirectorPackageTips = "辅助包Get!";
    static constexpr float DirectorPackageTipsSeconds = 2.0f;

    // Where the director's toast shows; none: the panel manager.
    ICardWorldDialogs* Dialogs = nullptr;

    GameCardViewData GetCardDataById(const std::string& id) override;
    std::optional<std::string> GetCraftCardId(const std::string& leftId,
                                              const std::string& rightId) override;
    GameCardViewData GetCardPackageById(const std::string& cardPackId) override;
    std::optional<std::vector<std::string>> GetRandomCardPackageId() override;
    bool CanUseForBattle(const std::string& cardId) override;
    std::optional<std::vector<std::pair<GameCardViewData, platform::Vector3>>>
    GetCachedPackageCards() override;
    std::optional<std::vector<std::pair<GameCardViewData, platform::Vector3>>> GetCachedCardIds()
        override;
    int32_t GetCardCapacity() override;

    // The battle system's hero inventory; none without a battle system or before its set-up.
    static platform::Inventory* PlayerInventory();
    // The item's text attribute; empty when it has none (no log: absent is a normal state).
    static std::string TextOf(const platform::Item& item, const char* attribute);

private:
    static GameCardViewData PackageView(const std::string& id, const std::string& name,
                                        std::vector<std::string> cardIds);
};
