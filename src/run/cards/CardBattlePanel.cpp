/*
 * Passes a used card on to the card's own handler, and looks up the node's collider as early as
 * Awake, keeping one already set.
 */
#include "run/cards/CardBattlePanel.h"

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "run/cards/GameCard.h"

void CardBattlePanel::UseCard(GameCard& card) { card.OnUsedForBattle(*this); }

void CardBattlePanel::VisitFields(platform::FieldVisitor& v) { v.Reference("colldier", colldier); }

void CardBattlePanel::Awake() { Start(); }

void CardBattlePanel::Start() {
    if (!colldier) colldier = GetGameObject().GetComponent<platform::BoxCollider2D>();
}
