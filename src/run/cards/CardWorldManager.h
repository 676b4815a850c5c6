// The card table: a board of draggable cards and packages beside the battle. It knows nothing of
// the game's content: it asks the data provider (ICardWorldDataProvider.h) and tells the
// listener (ICardWorldListener.h). One scene component; mInst is the one that woke last, until
// it is destroyed.
//
// Spawning takes a piece from the pooler by template name (newCardObjName,
// newCardPackageObjName), clean (GameCard::ClearForSpawn), under the card root at newCardScale,
// and tweens it in 0.2 s of game time to where it lands. Cards go to the card list (AllCardCount
// follows it), packages to the package list (AllCardPackageCount counts spawns less openings).
//
// Dropping a held piece (OnCardOnDeselected), the first that applies: over the battle zone the
// listener decides (used, or sent back); over the shown sell zone a card is sold, a package is
// refused and sent back; onto a partner that composes with it, both swing out by
// 100 x CraftMoveScale, meet at their midpoint (0.2 s each) and CraftCard makes the result;
// anywhere else it stays where it was dropped.
//
// Opening a package tests the capacity once, before anything spawns, then fans its ids out from
// a random whole angle in 60 degree steps by 100 x OpenPackageMoveScale; ids starting with "p"
// are packages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/ObjectPooler.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/cards/GameCardViewData.h"

class GameCard;
class ICardWorldDataProvider;
class ICardWorldListener;

class CardWorldManager : public platform::Behaviour {
public:
    static CardWorldManager* mInst;

    // Scene values.
    float OpenPackageMoveScale = 0.002f;
    float CraftMoveScale = 0.0015f;
    std::string newCardObjName = "Card";
    std::string newCardPackageObjName = "CardPackage";
    platform::WeakRef<platform::ObjectPooler> multiplePooler;
    platform::Vector3 newCardScale{0.65f, 0.65f, 0.65f};
    platform::WeakRef<platform::Transform> CardRootTran;
    platform::WeakRef<platform::Transform> CardSpawnTran;
    platform::WeakRef<platform::Text> TxtCardWorldCapacity;
    platform::WeakRef<platform::Image> BattlePanelImage;
    platform::WeakRef<platform::GameObject> mSellArea;

    std::vector<platform::WeakRef<GameCard>> mAllGameCard;
    std::vector<platform::WeakRef<GameCard>> mAllCardPackage;
    int32_t AllCardCount = 0;
    int32_t AllCardPackageCount = 0;

    void SetDataProvider(ICardWorldDataProvider* provider) { mCardDataProvider = provider; }
    void SetCardWorldListener(ICardWorldListener* listener) { mCardListener = listener; }
    void Init();
    // Restores the saved table without events; false without a provider or when nothing was
    // saved.
    bool LoadCache();

    GameCard* NewCard(const std::string& cardId, bool withoutEvent);
    GameCard* NewCard(const std::string& cardId, platform::Vector3 srcPos,
                      platform::Vector3 targetPos, bool withoutEvent);
    // A rarity of 0 or less and a slot point below 0 keep what the provider rolled.
    GameCard* NewCardWithRarity(const std::string& cardId, platform::Vector3 srcPos,
                                platform::Vector3 targetPos, bool withoutEvent, int32_t rarity,
                                int32_t slotPoint);
    GameCard* NewCardWithData(const GameCardViewData& data, platform::Vector3 srcPos,
                              platform::Vector3 targetPos, bool withoutEvent);
    GameCard* NewCardPackage(const std::string& cardPackId);
    GameCard* NewCardPackageWithOffset(const std::string& cardPackId, platform::Vector3 offset);
    GameCard* NewCardPackageWithData(const GameCardViewData& data, platform::Vector3 offset,
                                     bool withoutEvent);
    void NewRandomPackage();
    void ClearAllCard();

    void EnableSellArea(bool enable);
    void ToggleSellArea();
    void UpdateCardCount();

    // Used by the pieces and by the table itself.
    void OnCardSelected(GameCard* card);
    void OnCardOnDeselected(GameCard* card);
    void SellCard(GameCard* card);
    void ConsumeCard(GameCard* card);
    void CraftCard(GameCard* c1, GameCard* c2, const std::string& newCardId);
    std::string GetCraftCardId(GameCard* cLeft, GameCard* cRight);
    void OpenCardPackage(const std::vector<std::string>& cardIds, platform::Vector3 spawnPos,
                         GameCard* card);
    void DestroyCardList(std::vector<platform::WeakRef<GameCard>>& list);

    void VisitFields(platform::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GameCard* TakePiece(const std::string& templateName, platform::Vector3 at);
    platform::Vector3 SpawnPoint() const;
    void StartCraft(GameCard* released, GameCard* partner, const std::string& newCardId);

    ICardWorldDataProvider* mCardDataProvider = nullptr;
    ICardWorldListener* mCardListener = nullptr;
};
