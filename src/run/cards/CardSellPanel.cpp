/*
 * Fills an unset collider from the panel's own node as early as Awake, keeping one already set.
 */
#include "run/cards/CardSellPanel.h"

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"

void CardSellPanel::VisitFields(platform::FieldVisitor& v) { v.Reference("colldier", colldier); }

void CardSellPanel::Awake() { Start(); }

void CardSellPanel::Start() {
    if (!colldier) colldier = GetGameObject().GetComponent<platform::BoxCollider2D>();
}
