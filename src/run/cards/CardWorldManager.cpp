/*
 * Spawns, tracks, combines and retires the pieces on the card table. The spawning calls narrow
 * down to NewCardWithData and NewCardPackageWithData, which take a pooled piece, give it its data,
 * start its flight and then tell the listener. A drop enters at OnCardOnDeselected and leads to
 * battle use, a sale or a craft; sales and crafts end in ConsumeCard. Listener calls and tweens
 * may outlive a piece, so weak references are taken before them and tested afterwards. Creating a
 * card by id needs the data provider to be set first.
 */
#include "run/cards/CardWorldManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "run/cards/CardBattlePanel.h"
#include "run/cards/CardSellPanel.h"
#include "run/cards/GameCard.h"
#include "run/cards/ICardWorldDataProvider.h"
#include "run/cards/ICardWorldListener.h"

using platform::GameObject;
using platform::Tweens;
using platform::Vector3;
using platform::WeakRef;

CardWorldManager* CardWorldManager::mInst = nullptr;

namespace {

constexpr float kFlyTime = 0.2f;
constexpr float kCraftStepTime = 0.2f;
// In degrees. Six pieces fill the circle (6 x 60 = 360), so a seventh flies in the first one's
// direction.
constexpr float kAngleStep = 60.0f;

// A near-zero vector gives zero instead of a division by almost nothing; two cards crafted from
// the same spot therefore do not swing out.
Vector3 Unit(Vector3 v) {
    const float m = v.Magnitude();
    return m > 1e-6f ? v / m : Vector3::Zero();
}

// A node already marked for destruction counts as gone, even while the reference still resolves.
bool Alive(const WeakRef<GameCard>& card) {
    return card.Get() != nullptr && !card->GetGameObject().IsDestroying();
}

}  // namespace

void CardWorldManager::VisitFields(platform::FieldVisitor& v) {
    v.Field("OpenPackageMoveScale", OpenPackageMoveScale);
    v.Field("CraftMoveScale", CraftMoveScale);
    v.Field("newCardObjName", newCardObjName);
    v.Field("newCardPackageObjName", newCardPackageObjName);
    v.Reference("multiplePooler", multiplePooler);
    v.Field("newCardScale", newCardScale);
    v.Reference("CardRootTran", CardRootTran);
    v.Reference("CardSpawnTran", CardSpawnTran);
    v.Reference("TxtCardWorldCapacity", TxtCardWorldCapacity);
    v.Reference("BattlePanelImage", BattlePanelImage);
    v.Reference("mSellArea", mSellArea);
}

void CardWorldManager::Awake() {
    mAllGameCard.clear();
    mAllCardPackage.clear();
    mInst = this;
    // The battle zone's highlight is lit only while a usable card is held; templates cannot
    // carry a disabled graphic, so it starts off here.
    if (platform::Image* highlight = BattlePanelImage.Get()) highlight->SetEnabled(false);
}

void CardWorldManager::OnDestroy() {
    // A table that woke later has taken mInst over, and destroying this one must not clear it.
    if (mInst == this) mInst = nullptr;
}

// Writes the capacity text, so the provider should be set before; without one the text shows a
// capacity of 0.
void CardWorldManager::Init() { UpdateCardCount(); }

Vector3 CardWorldManager::SpawnPoint() const {
    if (platform::Transform* spawn = CardSpawnTran.Get()) return spawn->Position();
    if (platform::Transform* root = CardRootTran.Get()) return root->Position();
    return Vector3::Zero();
}

// --- Spawning ----------------------------------------------------------------------------

GameCard* CardWorldManager::TakePiece(const std::string& templateName, Vector3 at) {
    // Returns null when there is no pooler, no such piece, or a template without a GameCard; the
    // spawning calls pass that null on.
    platform::ObjectPooler* pooler = multiplePooler.Get();
    if (pooler == nullptr) {
        platform::Log::Warning("card table: no pooler");
        return nullptr;
    }
    GameObject* node = pooler->Get(templateName);
    if (node == nullptr) return nullptr;
    auto* card = node->GetComponent<GameCard>();
    if (card == nullptr) {
        platform::Log::Warning("card table: the template \"" + templateName + "\" has no card");
        return nullptr;
    }
    if (platform::Transform* root = CardRootTran.Get()) node->GetTransform().SetParent(root, false);
    node->SetActive(true);
    // A pooled piece may have been used before. Its old content has to go before the caller sets
    // the new data and state.
    card->ClearForSpawn();
    node->GetTransform().SetLocalScale(newCardScale);
    // The world position is set after the parent, so that taking the root's place in the scene
    // cannot shift the piece.
    node->GetTransform().SetPosition(at);
    return card;
}

GameCard* CardWorldManager::NewCard(const std::string& cardId, bool withoutEvent) {
    const Vector3 spawn = SpawnPoint();
    // Source and target are the same point, so the card appears in place.
    return NewCardWithRarity(cardId, spawn, spawn, withoutEvent, -1, -1);
}

GameCard* CardWorldManager::NewCard(const std::string& cardId, Vector3 srcPos, Vector3 targetPos,
                                    bool withoutEvent) {
    return NewCardWithRarity(cardId, srcPos, targetPos, withoutEvent, -1, -1);
}

GameCard* CardWorldManager::NewCardWithRarity(const std::string& cardId, Vector3 srcPos,
                                              Vector3 targetPos, bool withoutEvent,
                                              int32_t rarity, int32_t slotPoint) {
    if (mCardDataProvider == nullptr) return nullptr;
    GameCardViewData data = mCardDataProvider->GetCardDataById(cardId);
    // An empty id is how the provider says it has no such card; nothing is spawned then.
    if (data.id.empty()) return nullptr;
    // Zero means different things here: a rarity of 0 keeps the provider's value, while a slot
    // point of 0 replaces it.
    if (rarity > 0) data.rarity = rarity;
    if (slotPoint >= 0) data.slotPoint = slotPoint;
    return NewCardWithData(data, srcPos, targetPos, withoutEvent);
}

GameCard* CardWorldManager::NewCardWithData(const GameCardViewData& data, Vector3 srcPos,
                                            Vector3 targetPos, bool withoutEvent) {
    GameCard* card = TakePiece(newCardObjName, srcPos);
    if (card == nullptr) return nullptr;
    card->SetViewData(data);
    card->ChangeState(ECardState::eInPool);
    Tweens::MoveTo(card->GetTransform(), targetPos, kFlyTime);
    WeakRef<GameCard> ref(card);
    // The pooler may hand back a piece that is still listed; a second entry would count the card
    // twice.
    if (std::find(mAllGameCard.begin(), mAllGameCard.end(), ref) == mAllGameCard.end()) {
        mAllGameCard.push_back(ref);
    }
    // The count is brought up to date before the listener hears of the card, so a listener that
    // reads it sees the new card included.
    UpdateCardCount();
    if (!withoutEvent && mCardListener != nullptr) {
        // The listener is given the landing point, not where the card is in flight. Its key is
        // kept on the card and handed back in OnSellCard and OnConsumeCard. The call may destroy
        // the card, hence the test before writing and the possible null result.
        const int64_t key = mCardListener->OnNewCard(data, targetPos, &card->GetGameObject());
        if (ref) card->cardViewData.storeKey = key;
    }
    return ref.Get();
}

GameCard* CardWorldManager::NewCardPackage(const std::string& cardPackId) {
    return NewCardPackageWithOffset(cardPackId, Vector3::Zero());
}

GameCard* CardWorldManager::NewCardPackageWithOffset(const std::string& cardPackId,
                                                     Vector3 offset) {
    if (mCardDataProvider == nullptr) return nullptr;
    GameCardViewData data = mCardDataProvider->GetCardPackageById(cardPackId);
    if (data.id.empty()) return nullptr;
    return NewCardPackageWithData(data, offset, false);
}

GameCard* CardWorldManager::NewCardPackageWithData(const GameCardViewData& data, Vector3 offset,
                                                   bool withoutEvent) {
    const Vector3 spawn = SpawnPoint();
    GameCard* card = TakePiece(newCardPackageObjName, spawn);
    if (card == nullptr) return nullptr;
    // A package always starts at the spawn point and lands at spawn plus offset. The listener
    // receives the offset rather than a position, and LoadCache passes a saved offset back in the
    // same way.
    Tweens::MoveTo(card->GetTransform(), spawn + offset, kFlyTime);
    card->SetViewData(data);
    card->ChangeState(ECardState::eInPool);
    // Kept by hand, unlike AllCardCount, which UpdateCardCount takes from its list:
    // OpenCardPackage lowers it and ClearAllCard resets it.
    ++AllCardPackageCount;
    WeakRef<GameCard> ref(card);
    if (std::find(mAllCardPackage.begin(), mAllCardPackage.end(), ref) == mAllCardPackage.end()) {
        mAllCardPackage.push_back(ref);
    }
    if (!withoutEvent && mCardListener != nullptr) {
        const int64_t key =
            mCardListener->OnNewCardPackage(data.id, data.packCardIds, offset, &card->GetGameObject());
        if (ref) card->cardViewData.storeKey = key;
    }
    return ref.Get();
}

void CardWorldManager::NewRandomPackage() {
    if (mCardDataProvider == nullptr) return;
    const auto ids = mCardDataProvider->GetRandomCardPackageId();
    if (!ids) return;
    for (const std::string& id : *ids) NewCardPackage(id);
}

bool CardWorldManager::LoadCache() {
    if (mCardDataProvider == nullptr) return false;
    bool any = false;
    if (const auto packages = mCardDataProvider->GetCachedPackageCards()) {
        for (const auto& [data, offset] : *packages) NewCardPackageWithData(data, offset, true);
        // Tells that the save held entries, not that each of them became a piece on the table.
        any = any || !packages->empty();
    }
    if (const auto cards = mCardDataProvider->GetCachedCardIds()) {
        for (const auto& [data, position] : *cards) {
            // A saved position of exactly zero is no position: the card comes at the spawn point.
            const Vector3 at = position == Vector3::Zero() ? SpawnPoint() : position;
            NewCardWithData(data, at, at, true);
        }
        any = any || !cards->empty();
    }
    return any;
}

void CardWorldManager::DestroyCardList(std::vector<WeakRef<GameCard>>& list) {
    while (!list.empty()) {
        // Copied, because erasing destroys the list's own entry. Each entry leaves the list before
        // its node is switched off, so code run by the switch-off finds the list consistent.
        WeakRef<GameCard> front = list.front();
        list.erase(list.begin());
        if (GameCard* card = front.Get()) card->GetGameObject().SetActive(false);
    }
}

// Makes no listener call itself, so clearing is not reported as a sale or a consumption. The
// capacity text follows at the next UpdateCardCount.
void CardWorldManager::ClearAllCard() {
    AllCardCount = 0;
    AllCardPackageCount = 0;
    DestroyCardList(mAllGameCard);
    DestroyCardList(mAllCardPackage);
}

// --- Zones and the count -----------------------------------------------------------------

void CardWorldManager::EnableSellArea(bool enable) {
    if (GameObject* area = mSellArea.Get()) area->SetActive(enable);
}

void CardWorldManager::ToggleSellArea() {
    if (GameObject* area = mSellArea.Get()) area->SetActive(!area->ActiveSelf());
}

void CardWorldManager::UpdateCardCount() {
    // Dead entries go before the count is taken: three entries with one being destroyed, at a
    // capacity of 20, show "2/20".
    std::erase_if(mAllGameCard, [](const WeakRef<GameCard>& c) { return !Alive(c); });
    AllCardCount = static_cast<int32_t>(mAllGameCard.size());
    if (platform::Text* text = TxtCardWorldCapacity.Get()) {
        const int32_t capacity =
            mCardDataProvider != nullptr ? mCardDataProvider->GetCardCapacity() : 0;
        text->SetText(std::to_string(AllCardCount) + "/" + std::to_string(capacity));
    }
}

// --- Pick-up and release -----------------------------------------------------------------

std::string CardWorldManager::GetCraftCardId(GameCard* cLeft, GameCard* cRight) {
    // An empty result means that the two do not combine, and callers test for just that. The ids
    // are passed on in the order given, left then right.
    if (mCardDataProvider == nullptr || cLeft == nullptr || cRight == nullptr) return {};
    return mCardDataProvider->GetCraftCardId(cLeft->cardViewData.id, cRight->cardViewData.id)
        .value_or(std::string());
}

void CardWorldManager::OnCardSelected(GameCard* card) {
    if (card == nullptr || card->cardViewData.id.empty()) return;
    const std::string& id = card->cardViewData.id;
    if (platform::Image* highlight = BattlePanelImage.Get();
        highlight != nullptr && !card->cardViewData.isPackage && mCardDataProvider != nullptr &&
        mCardDataProvider->CanUseForBattle(id)) {
        highlight->SetEnabled(true);
    }
    if (GameCard* under = card->Parent()) under->RemoveChild(card);
    // Walks a copy, since a state change may alter mAllGameCard and invalidate the iteration.
    for (const WeakRef<GameCard>& ref : std::vector<WeakRef<GameCard>>(mAllGameCard)) {
        GameCard* other = ref.Get();
        if (other == nullptr || other == card) continue;
        const ECardState s = other->GetCardState();
        // Cards in crafting are already taken and waiting ones are already marked.
        // OnCardOnDeselected lifts the mark again with the same recipe test.
        if (s == ECardState::eInCrafting || s == ECardState::eWaitCraft) continue;
        if (!GetCraftCardId(card, other).empty()) other->ChangeState(ECardState::eWaitCraft);
    }
    if (mCardListener != nullptr) mCardListener->OnSelectedCard(id, true);
}

void CardWorldManager::OnCardOnDeselected(GameCard* card) {
    if (card == nullptr || card->cardViewData.id.empty()) return;
    if (platform::Image* highlight = BattlePanelImage.Get()) highlight->SetEnabled(false);
    for (const WeakRef<GameCard>& ref : std::vector<WeakRef<GameCard>>(mAllGameCard)) {
        GameCard* other = ref.Get();
        if (other == nullptr || other == card) continue;
        // A card in crafting is on its way to being consumed; putting it back to eInPool would
        // offer it for a second craft.
        if (other->GetCardState() == ECardState::eInCrafting) continue;
        if (!GetCraftCardId(card, other).empty()) other->ChangeState(ECardState::eInPool);
    }
    // A copy, not a reference: the listener may destroy the card, and its id string with it,
    // during the call.
    const std::string id = card->cardViewData.id;
    WeakRef<GameCard> alive(card);
    if (mCardListener != nullptr) mCardListener->OnSelectedCard(id, false);
    if (!alive) return;

    if (CardBattlePanel* battle = card->BattlePanel()) {
        // Without a listener the use is allowed. The listener's answer may come after it has
        // destroyed the card, so that is tested before either branch touches it.
        const bool use = mCardListener == nullptr || mCardListener->OnUseForBattle(card->cardViewData);
        if (!alive) return;
        if (use) {
            battle->UseCard(*card);
        } else {
            card->BackToSelectPos();
        }
    } else if (card->SellPanel() != nullptr) {
        // A package is not for sale: selling one would report it gone while it stays stored.
        if (card->cardViewData.isPackage) {
            card->BackToSelectPos();
        } else {
            SellCard(card);
        }
    } else if (GameCard* partner = card->ColliderCard()) {
        const std::string newCardId = GetCraftCardId(card, partner);
        if (newCardId.empty()) return;
        // Both are marked before the tweens start, so picking up or dropping another card during
        // the 0.4 s of movement neither marks nor resets them.
        card->ChangeState(ECardState::eInCrafting);
        partner->ChangeState(ECardState::eInCrafting);
        StartCraft(card, partner, newCardId);
    }
}

// With the default CraftMoveScale of 0.0015 the swing is 0.15. A released card at x = 0 and a
// partner at x = 1 have their midpoint at 0.5; they move out to -0.15 and 1.15, then both return
// to 0.5.
void CardWorldManager::StartCraft(GameCard* released, GameCard* partner,
                                  const std::string& newCardId) {
    const Vector3 l = released->GetTransform().Position();
    const Vector3 r = partner->GetTransform().Position();
    const Vector3 mid = (l + r) * 0.5f;
    const float swing = 100.0f * CraftMoveScale;
    WeakRef<GameCard> left(released);
    WeakRef<GameCard> right(partner);

    // The partner's tweens only move it. The released card's chain alone calls CraftCard, so the
    // result is made once.
    Tweens::MoveTo(partner->GetTransform(), r + Unit(r - mid) * swing, kCraftStepTime)
        .OnComplete([right, mid]() {
            if (GameCard* c = right.Get()) Tweens::MoveTo(c->GetTransform(), mid, kCraftStepTime);
        });
    WeakRef<CardWorldManager> table(this);
    // The callbacks run after this function has returned, so they hold weak references and their
    // own copy of the id. If the released card is gone, the craft ends there.
    Tweens::MoveTo(released->GetTransform(), l + Unit(l - mid) * swing, kCraftStepTime)
        .OnComplete([left, right, mid, table, newCardId]() {
            GameCard* c = left.Get();
            if (c == nullptr) return;
            Tweens::MoveTo(c->GetTransform(), mid, kCraftStepTime)
                .OnComplete([left, right, table, newCardId]() {
                    // The partner may have gone in the meantime; CraftCard accepts null for it.
                    if (table && left) table->CraftCard(left.Get(), right.Get(), newCardId);
                });
        });
}

// --- Leaving the table -------------------------------------------------------------------

void CardWorldManager::ConsumeCard(GameCard* card) {
    if (card == nullptr) return;
    // A card already in eConsume is not put through the change again.
    if (card->GetCardState() != ECardState::eConsume) card->ChangeState(ECardState::eConsume);
    WeakRef<GameCard> ref(card);
    auto it = std::find(mAllGameCard.begin(), mAllGameCard.end(), ref);
    // Only cards are in this list; a piece not found in it leaves the count alone but is still
    // reported to the listener.
    if (it != mAllGameCard.end()) {
        mAllGameCard.erase(it);
        UpdateCardCount();
    }
    if (mCardListener != nullptr) {
        mCardListener->OnConsumeCard(card->cardViewData.id, card->cardViewData.storeKey);
    }
}

void CardWorldManager::SellCard(GameCard* card) {
    if (card == nullptr) return;
    WeakRef<GameCard> ref(card);
    if (mCardListener != nullptr) {
        // The sale is reported first, while the card still holds its id and key. If the card
        // survives the call, ConsumeCard follows, so the listener hears of both the sale and the
        // consumption.
        mCardListener->OnSellCard(card->cardViewData.id, card->cardViewData.storeKey);
    }
    if (ref) ConsumeCard(card);
}

void CardWorldManager::CraftCard(GameCard* c1, GameCard* c2, const std::string& newCardId) {
    if (c1 == nullptr) return;
    // Positions and ids are read before anything is consumed, because a consumed piece may be gone
    // or reused. Without c2 the midpoint is c1's own position and the right id is empty.
    const Vector3 p1 = c1->GetTransform().Position();
    const Vector3 p2 = c2 != nullptr ? c2->GetTransform().Position() : p1;
    const Vector3 mid = (p1 + p2) * 0.5f;
    const std::string leftId = c1->cardViewData.id;
    const std::string rightId = c2 != nullptr ? c2->cardViewData.id : std::string();
    platform::Log::Warning("CraftCard1:" + newCardId);
    // The ingredients leave before the result arrives, so the count falls by two and then rises by
    // one. The listener hears of the consumptions, then the craft, then the new card.
    ConsumeCard(c1);
    ConsumeCard(c2);
    platform::Log::Warning("CraftCard2:" + newCardId);
    if (mCardListener != nullptr) mCardListener->OnCraftCard(leftId, rightId, newCardId);
    NewCard(newCardId, mid, mid, false);
}

void CardWorldManager::OpenCardPackage(const std::vector<std::string>& cardIds, Vector3 spawnPos,
                                       GameCard* card) {
    if (card == nullptr) return;
    const int32_t capacity =
        mCardDataProvider != nullptr ? mCardDataProvider->GetCardCapacity() : 0;
    // Only the state before opening counts: with 19 cards and a capacity of 20, a package of five
    // cards opens in full and leaves 24.
    const bool success = AllCardCount < capacity;
    // The ids are copied: spawning may reuse pieces and change the lists they came from.
    const std::vector<std::string> ids = cardIds;
    if (success) {
        int32_t angle = platform::Random::Range(0, 360);
        for (const std::string& id : ids) {
            const double a = static_cast<double>(angle) * std::numbers::pi / 180.0;
            // Angle 0 points up, (0, 1), and 90 points left, (-1, 0), so the pieces are laid out
            // counterclockwise. At the default scale of 0.002 each flies 0.2 units.
            const Vector3 direction{static_cast<float>(-std::sin(a)),
                                    static_cast<float>(std::cos(a)), 0.0f};
            const Vector3 offset = direction * (100.0f * OpenPackageMoveScale);
            // Nested packages start and land relative to the table's spawn point; only cards use
            // spawnPos.
            if (!id.empty() && id[0] == 'p') {
                NewCardPackageWithOffset(id, offset);
            } else {
                NewCard(id, spawnPos, spawnPos + offset, false);
            }
            angle += static_cast<int32_t>(kAngleStep);
        }
    }
    WeakRef<GameCard> ref(card);
    if (mCardListener != nullptr) {
        // Called for a refused opening too, with success false. The package then stays on the
        // table with its count unchanged and can be opened later.
        mCardListener->OnOpenCardPackage(success, card->cardViewData.id, ids,
                                         card->cardViewData.storeKey);
    }
    if (!success || !ref) return;
    --AllCardPackageCount;
    // The package is retired here rather than through ConsumeCard, which works on the card list
    // and would also report a consumption.
    card->ChangeState(ECardState::eConsume);
    std::erase(mAllCardPackage, ref);
}
