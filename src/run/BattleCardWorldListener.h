// The game's side of the card table's reports (ICardWorldListener): a card used on the battle
// zone casts its skills, offers its weapon or a blessing; a sold card pays its price; every card
// and package that reaches the table becomes an item of the hero inventory's "Secondary"
// collection (BattleCardDataProvider.h), and its inventory identity is the store key handed
// back to the table. Analytics, string-bus events and the first-card tutorials go out from here.
//
// - Consuming, selling and opening name their piece by store key: the item of that identity is
//   the one removed, so two equal cards or packages never trade their stored values. Only a
//   piece without a key (0) falls back to the first stored item that matches it.
// - SkillCardCount rises for every skill card dealt and falls for every one consumed, never
//   below 0.
// - While a card (not a package) is held the game runs at HeldTimeScale, whatever speed the
//   player chose; letting go gives the chosen speed back.
// - A weapon or blessing card is used as soon as its reward dialog opens.
//
// It holds no state: the battle system, the configuration, the save, analytics and the tutorial
// player are read at call time. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Vector3.h"
#include "run/cards/GameCardViewData.h"
#include "run/cards/ICardWorldListener.h"

class ICardWorldDialogs;
struct GetGoodsData;

namespace platform {
class GameObject;
}

class BattleCardWorldListener : public ICardWorldListener {
public:
    // The reward dialog's id for what a card gives (not a skill reward's own id).
    static constexpr int32_t CardRewardId = 101;
    static constexpr float HeldTimeScale = 0.1f;
    static constexpr const char* KeyNewbieFindCard = "newbie_find_card";
    static constexpr const char* KeyNewbieFindCardPackage = "newbie_find_cardpackage";
    static constexpr const char* TutorialCardObject = "Card";
    static constexpr const char* TutorialCardPackageObject = "CardPackage";
    // Cards' skills are used with this origin, followed by the card id.
    static constexpr const char* SkillOriginPrefix = "card:";

    // Where the reward dialog opens; none: the panel manager.
    ICardWorldDialogs* Dialogs = nullptr;

    bool OnUseForBattle(const GameCardViewData& cardData) override;
    void OnConsumeCard(const std::string& id, int64_t storeKey) override;
    void OnSellCard(const std::string& id, int64_t storeKey) override;
    int64_t OnNewCard(const GameCardViewData& data, platform::Vector3 pos,
                      platform::GameObject* cardGO) override;
    void OnCraftCard(const std::string& leftCardId, const std::string& rightCardId,
                     const std::string& id) override;
    int64_t OnNewCardPackage(const std::string& cardPackId,
                             const std::optional<std::vector<std::string>>& cardIds,
                             platform::Vector3 pos, platform::GameObject* cardPackGO) override;
    void OnOpenCardPackage(bool success, const std::string& cardPackId,
                           const std::vector<std::string>& cardIds, int64_t storeKey) override;
    void OnSelectedCard(const std::string& cardId, bool selected) override;

private:
    void OpenGetGoods(std::shared_ptr<GetGoodsData> data);
};
