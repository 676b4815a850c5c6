/*
 * Runs one piece of the table: touch callbacks move it between states, collider callbacks record
 * what it lies over, and CardWorldManager is told of each pick-up and release. Other pieces, zones
 * and view parts are held as weak references and tested before use, so an unset or destroyed one
 * reads as absent. mTriggeredColliders is the history behind the current partner, battle zone and
 * sell zone; OnTriggerExit2D feeds its last entry back through OnTriggerEnter2D. Stacking goes
 * through AddChild and RemoveChild, which update the list before calling the overridable hooks.
 */
#include "run/cards/GameCard.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"
#include "run/cards/CardBattlePanel.h"
#include "run/cards/CardSellPanel.h"
#include "run/cards/CardWorldManager.h"

using platform::BoxCollider2D;
using platform::Color;
using platform::GameObject;
using platform::Tweens;
using platform::Vector3;
using platform::WeakRef;

namespace {

constexpr Vector3 kLift{5.0f, 6.0f, -20.0f};
constexpr float kLiftTime = 0.1f;
constexpr float kBackTime = 0.15f;
constexpr float kAttachTime = 0.2f;
constexpr float kChildOffsetY = 35.0f;

}  // namespace

// The strings are the keys of the stored values, so they must stay as spelled even if a member is
// renamed. nameBgWithRare is not visited; Awake fills it from nameBgRoot.
void GameCard::VisitFields(platform::FieldVisitor& v) {
    v.Reference("tranCardRoot", tranCardRoot);
    v.Reference("txtCardName", txtCardName);
    v.Reference("txtCardDesc", txtCardDesc);
    v.Reference("colldier", colldier);
    v.Reference("shapeCraftFrame", shapeCraftFrame);
    v.Reference("imgCardIcon", imgCardIcon);
    v.Reference("imgCardBg", imgCardBg);
    v.Reference("packageCountRoot", packageCountRoot);
    v.Reference("txtPackCount", txtPackCount);
    v.Reference("nameBgRoot", nameBgRoot);
    v.Reference("superStar", superStar);
    v.Field("EnableFrameColor", EnableFrameColor);
    v.Field("CraftFrameColor", CraftFrameColor);
    v.Field("SellBgColor", SellBgColor);
    v.Reference("SelectableTrigger", SelectableTrigger);
}

void GameCard::Awake() {
    mChildren.clear();
    mTriggeredColliders.clear();
    mCurCardState = ECardState::eInit;
    if (!colldier) colldier = GetGameObject().GetComponent<BoxCollider2D>();
    if (!SelectableTrigger) SelectableTrigger = WeakRef<platform::TouchSelectable>(this);
    if (nameBgWithRare.empty() && nameBgRoot) {
        for (int i = 0; i < nameBgRoot->ChildCount(); ++i) {
            nameBgWithRare.emplace_back(nameBgRoot->GetChild(i));
        }
    }
    mCacheTran = GetGameObject().GetRectTransform();
    // Read before any sell tint can be applied: ClearForSpawn later restores the background from
    // this value.
    mOwnBgColor = imgCardBg ? imgCardBg->GetColor() : Color::White();
    mSellCacheColor = mOwnBgColor;
}

void GameCard::Start() {
    // A piece that has no data yet keeps the look of its template until SetViewData is called.
    if (!cardViewData.id.empty()) UpdateView();
}

// --- State -------------------------------------------------------------------------------

void GameCard::ChangeState(ECardState state) {
    if (state == mCurCardState) return;
    // Stored before the switch, so an override of OnConsume already sees the new state.
    mCurCardState = state;
    switch (state) {
        case ECardState::eInPool:
            SetSelectable(true);
            ShowFrame(false);
            break;
        case ECardState::eWaitCraft:
            SetFrameColor(EnableFrameColor);
            ShowFrame(true);
            break;
        case ECardState::eConsume:
            OnConsume();
            break;
        case ECardState::eInCrafting:
            SetSelectable(false);
            break;
        default:
            break;
    }
}

void GameCard::EnableCraft(bool enable) {
    // The colour is set even when hiding, so a CraftFrameColor left by an overlap does not return
    // the next time the frame is shown. The state is not changed here.
    SetFrameColor(EnableFrameColor);
    ShowFrame(enable);
}

void GameCard::SetSelectable(bool enabled) {
    if (platform::TouchSelectable* s = SelectableTrigger.Get()) s->SetEnabled(enabled);
}

void GameCard::ShowFrame(bool shown) {
    if (platform::OutlineShape* frame = shapeCraftFrame.Get()) frame->SetEnabled(shown);
}

void GameCard::SetFrameColor(Color color) {
    if (platform::OutlineShape* frame = shapeCraftFrame.Get()) frame->SetColor(color);
}

void GameCard::ClearForSpawn() {
    mTriggeredColliders.clear();
    mColliderCard = nullptr;
    mCardBattlePanel = nullptr;
    mCardSellPanel = nullptr;
    // The parent drops this piece from its list through the normal path, so OnRemoveChild and
    // OnDetachParent still run. This must come before the link is cleared below.
    if (GameCard* p = parent.Get()) p->RemoveChild(this);
    parent = nullptr;
    mChildren.clear();
    if (platform::Image* bg = imgCardBg.Get()) bg->SetColor(mOwnBgColor);
    mSellCacheColor = mOwnBgColor;
    SetFrameColor(EnableFrameColor);
    ShowFrame(false);
    mLocalTween.Kill();
    // A move left over from stacking would otherwise go on pulling the piece away from its new
    // place.
    Tweens::KillTweensOf(GetTransform());
    if (platform::Transform* root = tranCardRoot.Get()) {
        Tweens::KillTweensOf(*root);
        root->SetLocalPosition(Vector3::Zero());
    }
    if (platform::BoxCollider2D* c = colldier.Get()) c->SetIsTrigger(false);
    // Assigned directly because ChangeState returns early when the state is already eInPool; the
    // frame and the selectable are therefore set by hand in this method.
    mCurCardState = ECardState::eInPool;
    SetSelectable(true);
}

// --- View --------------------------------------------------------------------------------

void GameCard::SetViewData(const GameCardViewData& viewData) {
    cardViewData = viewData;
    // A package without ids gets an empty list and shows a count of 0. A card leaves the old list
    // in place, but its count badge is hidden and OnClickCard returns before reading it.
    if (viewData.isPackage) mPackageCards = viewData.packCardIds.value_or(std::vector<std::string>{});
    mCardBattlePanel = nullptr;
    // Unlike the two plain resets around it, this also takes the sell tint off the background.
    ForgetSellPanel();
    mColliderCard = nullptr;
    UpdateView();
}

// Does not redraw: the count text follows at the next UpdateView.
void GameCard::SetPackageCards(const std::vector<std::string>& ids) { mPackageCards = ids; }

void GameCard::UpdateView() {
    if (platform::Text* t = txtCardName.Get()) t->SetText(cardViewData.name);
    if (platform::Text* t = txtCardDesc.Get()) t->SetText(cardViewData.desc);
    if (platform::Image* icon = imgCardIcon.Get()) {
        if (!cardViewData.icon) {
            // Made transparent because a reused piece may still hold the sprite of its previous
            // card.
            icon->SetColor(Color::Clear());
        } else {
            icon->SetColor(Color::White());
            icon->SetSprite(cardViewData.icon);
            // Must follow SetSprite, since the native size is that of the sprite just set.
            icon->SetNativeSize();
        }
    }
    if (GameObject* badge = packageCountRoot.Get()) badge->SetActive(cardViewData.isPackage);
    if (platform::Text* t = txtPackCount.Get()) t->SetText(std::to_string(mPackageCards.size()));
    if (GameObject* star = superStar.Get()) star->SetActive(cardViewData.isSuperStar);
    const int count = static_cast<int>(nameBgWithRare.size());
    // With 4 backgrounds, rare 2 shows index 2 and rare -1 becomes 0 and shows the first. Rare 7
    // becomes 4, which no index equals, so none is shown. An empty list gives the valid range 0 to
    // 0 and the loop does nothing.
    const int shown = std::clamp(cardViewData.rare, 0, count);
    for (int i = 0; i < count; ++i) {
        if (GameObject* bg = nameBgWithRare[static_cast<size_t>(i)].Get()) bg->SetActive(i == shown);
    }
}

// --- Pick-up and release -----------------------------------------------------------------

void GameCard::OnSelected(const platform::PointerEventData&) {
    BoxCollider2D* c = colldier.Get();
    if (c != nullptr) {
        c->SetIsTrigger(true);
        c->SetEnabled(false);
    }
    // Taken on every pick-up, before the piece is dragged, as the place BackToSelectPos returns
    // to.
    if (platform::RectTransform* rect = mCacheTran.Get()) mCacheAnchorPos = rect->AnchoredPosition();
    GetTransform().SetAsLastSibling();
    if (platform::Transform* root = tranCardRoot.Get()) {
        mLocalTween.Kill();
        mLocalTween = Tweens::LocalMoveTo(*root, kLift, kLiftTime);
    }
    // The table is called while the state is still the old one and the collider is still disabled.
    if (CardWorldManager* table = CardWorldManager::mInst) table->OnCardSelected(this);
    mSelectTime = platform::Time::UnscaledTime();
    mCurCardState = ECardState::eSelected;
    // Enabled last, so that overlaps are reported only once the state is eSelected; another piece
    // accepts this one as its partner only in that state or in eWaitCraft.
    if (c != nullptr) c->SetEnabled(true);
}

void GameCard::OnDeselected(const platform::PointerEventData&) {
    if (BoxCollider2D* c = colldier.Get()) c->SetIsTrigger(false);
    if (platform::Transform* root = tranCardRoot.Get()) {
        mLocalTween.Kill();
        mLocalTween = Tweens::LocalMoveTo(*root, Vector3::Zero(), kLiftTime);
    }
    // Runs before the state changes and before any overlap is forgotten, so the table can still
    // ask for the partner and the zones under the piece.
    if (CardWorldManager* table = CardWorldManager::mInst) table->OnCardOnDeselected(this);
    // The limit is inclusive and the drop has already been handled by now. Picked up at 10.00 s
    // and released at 10.10 s, 0.10 is within 0.15 and counts as a tap; released at 10.20 s it
    // does not.
    if (platform::Time::UnscaledTime() - mSelectTime <= static_cast<double>(ClickTime)) {
        OnClickCard();
    }
    // The table may have started a composition during the drop. Entering eInPool would then enable
    // the selectable again and let the piece be picked up in the middle of it.
    if (mCurCardState != ECardState::eInCrafting) ChangeState(ECardState::eInPool);
}

void GameCard::OnClickCard() {
    if (!cardViewData.isPackage) return;
    if (CardWorldManager* table = CardWorldManager::mInst) {
        table->OpenCardPackage(mPackageCards, GetTransform().Position(), this);
    }
}

void GameCard::OnUsedForBattle(CardBattlePanel&) {
    // A package is never used up by the battle zone; it slides back to where it was picked up.
    // Only a card is handed to the table to be consumed.
    if (cardViewData.isPackage) {
        BackToSelectPos();
        return;
    }
    if (CardWorldManager* table = CardWorldManager::mInst) table->ConsumeCard(this);
}

void GameCard::BackToSelectPos() {
    platform::Log::Warning("BackToSelectPos!");
    if (platform::RectTransform* rect = mCacheTran.Get()) {
        Tweens::AnchorPosTo(*rect, mCacheAnchorPos, kBackTime);
    }
    // The overlaps are dropped at once, although the piece needs 0.15 s to slide away. Their
    // colliders leave the history too, so a later exit cannot make them current again. This has to
    // happen before the three references are cleared, as they lead to the colliders.
    if (GameCard* partner = mColliderCard.Get()) RemoveTriggered(partner->colldier.Get());
    if (CardBattlePanel* panel = mCardBattlePanel.Get()) RemoveTriggered(panel->colldier.Get());
    if (CardSellPanel* panel = mCardSellPanel.Get()) RemoveTriggered(panel->colldier.Get());
    mColliderCard = nullptr;
    mCardBattlePanel = nullptr;
    ForgetSellPanel();
}

void GameCard::OnConsume() { GetGameObject().SetActive(false); }

// --- Overlaps ----------------------------------------------------------------------------

CardBattlePanel* GameCard::BattlePanel() const { return mCardBattlePanel.Get(); }
CardSellPanel* GameCard::SellPanel() const { return mCardSellPanel.Get(); }

GameCard* GameCard::ColliderCard() {
    GameCard* partner = mColliderCard.Get();
    // A consumed piece is hidden, not destroyed, so the weak reference alone would still find it
    // and offer it as a partner.
    if (partner != nullptr && !partner->GetGameObject().ActiveInHierarchy()) {
        mColliderCard = nullptr;
        return nullptr;
    }
    return partner;
}

void GameCard::OnTriggerEnter2D(BoxCollider2D& other) {
    GameObject& node = other.GetGameObject();
    bool kept = false;
    if (auto* card = node.GetComponent<GameCard>()) {
        const ECardState s = card->GetCardState();
        // The state tested is that of the other piece, not of this one: a held piece finds those
        // in eWaitCraft, and a waiting piece finds the held one.
        if (card != this && (s == ECardState::eSelected || s == ECardState::eWaitCraft)) {
            mColliderCard = card;
            kept = true;
        }
    }
    // Only the colour changes here; whether the frame is visible is decided by ChangeState and
    // EnableCraft.
    if (ColliderCard() != nullptr) SetFrameColor(CraftFrameColor);
    if (auto* battle = node.GetComponent<CardBattlePanel>()) {
        mCardBattlePanel = battle;
        kept = true;
    }
    if (auto* sell = node.GetComponent<CardSellPanel>()) {
        // Seen again (the last remaining overlap made current), the saved colour stays the
        // piece's own rather than becoming the tint.
        if (mCardSellPanel.Get() != sell) {
            if (platform::Image* bg = imgCardBg.Get()) {
                mSellCacheColor = bg->GetColor();
                bg->SetColor(SellBgColor);
            }
        }
        mCardSellPanel = sell;
        kept = true;
    }
    // A card in another state, or a collider that is neither card nor zone, stays out of the
    // history and so can never be made current by a later exit.
    if (!kept) return;
    WeakRef<BoxCollider2D> ref(&other);
    // Each collider is listed once; entering again without an exit keeps its old position.
    if (std::find(mTriggeredColliders.begin(), mTriggeredColliders.end(), ref) ==
        mTriggeredColliders.end()) {
        mTriggeredColliders.push_back(ref);
    }
}

void GameCard::OnTriggerExit2D(BoxCollider2D& other) {
    // Removed first, so that the replay at the end cannot pick the collider that has just been
    // left.
    RemoveTriggered(&other);
    GameObject& node = other.GetGameObject();
    if (GameCard* partner = mColliderCard.Get(); partner != nullptr && &partner->GetGameObject() == &node) {
        mColliderCard = nullptr;
        SetFrameColor(EnableFrameColor);
    }
    if (CardBattlePanel* battle = mCardBattlePanel.Get();
        battle != nullptr && &battle->GetGameObject() == &node) {
        mCardBattlePanel = nullptr;
    }
    if (CardSellPanel* sell = mCardSellPanel.Get(); sell != nullptr && &sell->GetGameObject() == &node) {
        ForgetSellPanel();
    }
    // Expired references go before back() is dereferenced below.
    std::erase_if(mTriggeredColliders, [](const WeakRef<BoxCollider2D>& c) { return !c; });
    if (!mTriggeredColliders.empty()) {
        BoxCollider2D* last = mTriggeredColliders.back().Get();
        // Taken out so that the replay can append it again, or leave it out if it no longer
        // qualifies. Over waiting cards A then B, the partner is B and the list is [A, B]; when B
        // is left, A is popped, entered again and becomes the partner, and the list is [A].
        mTriggeredColliders.pop_back();
        OnTriggerEnter2D(*last);
    }
}

void GameCard::RemoveTriggered(const BoxCollider2D* collider) {
    // Callers pass a piece's or panel's collider, which may be unset; null would also match every
    // expired reference.
    if (collider == nullptr) return;
    std::erase_if(mTriggeredColliders,
                  [collider](const WeakRef<BoxCollider2D>& c) { return c.Get() == collider; });
}

void GameCard::ForgetSellPanel() {
    // With no zone remembered, mSellCacheColor may date from an earlier visit and must not be
    // written to the background.
    if (!mCardSellPanel) return;
    mCardSellPanel = nullptr;
    if (platform::Image* bg = imgCardBg.Get()) bg->SetColor(mSellCacheColor);
}

// --- Stacking ----------------------------------------------------------------------------

void GameCard::AddChild(GameCard* card) {
    if (card == nullptr) return;
    WeakRef<GameCard> ref(card);
    // Adding a child twice does nothing, so its attach movement is not restarted.
    if (std::find(mChildren.begin(), mChildren.end(), ref) != mChildren.end()) return;
    mChildren.push_back(ref);
    OnAddChild(card);
}

void GameCard::RemoveChild(GameCard* card) {
    if (card == nullptr) return;
    WeakRef<GameCard> ref(card);
    auto it = std::find(mChildren.begin(), mChildren.end(), ref);
    // A card that is not in this list keeps its parent link, which may belong to another piece.
    if (it == mChildren.end()) return;
    mChildren.erase(it);
    OnRemoveChild(card);
}

void GameCard::OnAddChild(GameCard* card) {
    // The link is set before the hook, so an override of OnAttachParent can already use Parent().
    card->parent = WeakRef<GameCard>(this);
    card->OnAttachParent(this, GetTransform().Position());
}

void GameCard::OnRemoveChild(GameCard* card) {
    // Cleared before the hook; OnDetachParent gets the former parent as its argument instead.
    card->parent = nullptr;
    card->OnDetachParent(this);
}

void GameCard::OnAttachParent(GameCard*, Vector3 pos) {
    // The target is fixed when the child is attached and does not follow the parent afterwards. A
    // parent at (100, 200, 0) sends the child to (100, 165, 0) in 0.2 s.
    Tweens::MoveTo(GetTransform(), {pos.x, pos.y - kChildOffsetY, pos.z}, kAttachTime);
}

// By default a detached card stays where it is; the hook is there for subclasses.
void GameCard::OnDetachParent(GameCard*) {}
