// The sell zone of the card table: a drop zone with a 2D collider (its own node's when none is
// set). It takes drops only while its node is shown (the table's sell area).
#pragma once

#include "platform/colliders/BoxCollider2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

class CardSellPanel : public platform::Behaviour {
public:
    platform::WeakRef<platform::BoxCollider2D> colldier;

    void VisitFields(platform::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;
};
