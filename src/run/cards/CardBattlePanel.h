// The battle zone of the card table: a drop zone with a 2D collider (its own node's when none
// is set). A card released over it, and accepted by the listener, is used in the fight.
#pragma once

#include "platform/colliders/BoxCollider2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

class GameCard;

class CardBattlePanel : public platform::Behaviour {
public:
    platform::WeakRef<platform::BoxCollider2D> colldier;

    void UseCard(GameCard& card);

    void VisitFields(platform::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;
};
