/*
 * Registers four component classes with the factory, each under its own string, so a class can be
 * created by name; a renamed class must keep its string while templates use it.
 */
#include "run/cards/CardWorldTypes.h"

#include "platform/base/TypeFactory.h"
#include "platform/scene/Component.h"
#include "run/cards/CardBattlePanel.h"
#include "run/cards/CardSellPanel.h"
#include "run/cards/CardWorldManager.h"
#include "run/cards/GameCard.h"

void RegisterCardWorldTypes() {
    using Components = platform::TypeFactory<platform::Component>;
    Components::Register<CardWorldManager>("CardWorldManager");
    Components::Register<GameCard>("GameCard");
    Components::Register<CardBattlePanel>("CardBattlePanel");
    Components::Register<CardSellPanel>("CardSellPanel");
}
