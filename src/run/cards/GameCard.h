// One piece of the card table, a card or a package: what it shows, how it is picked up and
// released (touch selection), what it overlaps (its 2D collider, a trigger while it is held),
// and its state.
//
// Pick-up (OnSelected): the collider becomes a trigger and is disabled and enabled again within
// the step, so the next overlap pass reports everything it overlaps anew; the visual root lifts
// to (5, 6, -20) in 0.1 s; the table hears of it (CardWorldManager::OnCardSelected); the real
// time of the pick-up is kept and the state becomes eSelected.
//
// Overlaps, kept in the order they began: a card held or waiting to compose becomes the
// partner (the frame then takes CraftFrameColor), the battle zone and the sell zone are
// remembered (over the sell zone the background takes SellBgColor). Leaving one forgets it and
// makes the last remaining overlap current again.
//
// Release (OnDeselected): the collider stops being a trigger, the visual root drops back in
// 0.1 s, the table handles the drop (CardWorldManager::OnCardOnDeselected); a release within
// ClickTime of real time after the pick-up is a tap (a package opens); then, unless it is
// composing, the state becomes eInPool.
//
// ChangeState does nothing when the state is unchanged; entering eInPool enables the selectable
// and hides the frame, eWaitCraft shows the frame in EnableFrameColor, eConsume hides the piece
// (OnConsume), eInCrafting disables the selectable.
//
// Every tween counts scaled game time; only the tap test reads real time (Time::UnscaledTime).
#pragma once

#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/colliders/BoxCollider2D.h"
#include "platform/colliders/ITriggerHandler2D.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/OutlineShape.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchSelectable.h"
#include "run/cards/ECardState.h"
#include "run/cards/GameCardViewData.h"

class CardBattlePanel;
class CardSellPanel;

class GameCard : public platform::TouchSelectable, public platform::ITriggerHandler2D {
public:
    static constexpr float ClickTime = 0.15f;

    // Scene values (the piece's template).
    platform::WeakRef<platform::Transform> tranCardRoot;
    platform::WeakRef<platform::Text> txtCardName;
    platform::WeakRef<platform::Text> txtCardDesc;
    platform::WeakRef<platform::BoxCollider2D> colldier;
    platform::WeakRef<platform::OutlineShape> shapeCraftFrame;
    platform::WeakRef<platform::Image> imgCardIcon;
    platform::WeakRef<platform::Image> imgCardBg;
    platform::WeakRef<platform::GameObject> packageCountRoot;
    platform::WeakRef<platform::Text> txtPackCount;
    // One per rare value; when empty at wake, the children of nameBgRoot in order.
    std::vector<platform::WeakRef<platform::GameObject>> nameBgWithRare;
    platform::WeakRef<platform::GameObject> nameBgRoot;
    platform::WeakRef<platform::GameObject> superStar;
    platform::Color EnableFrameColor{0.55f, 0.95f, 0.45f, 1.0f};
    platform::Color CraftFrameColor{1.0f, 0.82f, 0.2f, 1.0f};
    platform::Color SellBgColor{0.85f, 0.3f, 0.25f, 1.0f};
    // The selectable behaviour: this piece itself unless the template names another.
    platform::WeakRef<platform::TouchSelectable> SelectableTrigger;

    // What the piece is.
    GameCardViewData cardViewData;
    std::vector<std::string> mPackageCards;

    ECardState GetCardState() const { return mCurCardState; }
    void ChangeState(ECardState state);
    void EnableCraft(bool enable);
    void AddChild(GameCard* card);
    void RemoveChild(GameCard* card);
    void SetViewData(const GameCardViewData& viewData);
    void SetPackageCards(const std::vector<std::string>& ids);

    GameCard* Parent() const { return parent.Get(); }
    CardBattlePanel* BattlePanel() const;
    CardSellPanel* SellPanel() const;
    // The partner card; none, and forgotten, once the partner's node is inactive.
    GameCard* ColliderCard();
    const std::vector<platform::WeakRef<platform::BoxCollider2D>>& TriggeredColliders() const {
        return mTriggeredColliders;
    }

    virtual void UpdateView();
    virtual void OnClickCard();
    virtual void OnAddChild(GameCard* card);
    virtual void OnRemoveChild(GameCard* card);
    virtual void OnAttachParent(GameCard* card, platform::Vector3 pos);
    virtual void OnDetachParent(GameCard* card);
    virtual void OnUsedForBattle(CardBattlePanel& panel);
    virtual void BackToSelectPos();
    virtual void OnConsume();

    // A pooled piece taken for a new spawn starts clean: no overlaps, partner or zones, its own
    // background colour, the frame hidden, the visual root at rest, no stacking, state eInPool.
    void ClearForSpawn();

    void OnTriggerEnter2D(platform::BoxCollider2D& other) override;
    void OnTriggerExit2D(platform::BoxCollider2D& other) override;

    void VisitFields(platform::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;
    void OnSelected(const platform::PointerEventData& data) override;
    void OnDeselected(const platform::PointerEventData& data) override;

private:
    void ForgetSellPanel();
    void RemoveTriggered(const platform::BoxCollider2D* collider);
    void SetFrameColor(platform::Color color);
    void SetSelectable(bool enabled);
    void ShowFrame(bool shown);

    platform::WeakRef<GameCard> parent;
    std::vector<platform::WeakRef<GameCard>> mChildren;
    platform::WeakRef<CardBattlePanel> mCardBattlePanel;
    platform::WeakRef<CardSellPanel> mCardSellPanel;
    platform::WeakRef<GameCard> mColliderCard;
    platform::Tween mLocalTween;
    platform::WeakRef<platform::RectTransform> mCacheTran;
    platform::Vector2 mCacheAnchorPos;
    double mSelectTime = 0.0;
    platform::Color mSellCacheColor;
    platform::Color mOwnBgColor;
    std::vector<platform::WeakRef<platform::BoxCollider2D>> mTriggeredColliders;
    ECardState mCurCardState = ECardState::eNone;
};
