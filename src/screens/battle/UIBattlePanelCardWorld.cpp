// Where the battle panel gets the card table's data provider and listener. The card adapter
// (BattleCardDataProvider, BattleCardWorldListener) plugs in here; until it does, the table runs
// without them, as it does without a provider: it deals nothing and reports nothing.
#include "run/cards/CardWorldManager.h"
#include "run/cards/ICardWorldDataProvider.h"
#include "run/cards/ICardWorldListener.h"
#include "screens/battle/UIBattlePanel.h"

void UIBattlePanel::InstallCardWorldAdapters(CardWorldManager&) {
    _cardDataProvider.reset();
    _cardListener.reset();
}
