// Where the battle panel gets the card table's data provider and listener: the card adapter
// (BattleCardDataProvider, BattleCardWorldListener), which opens its dialogs through the panel
// manager. The panel owns both for as long as the table can call them.
#include <memory>

#include "run/BattleCardDataProvider.h"
#include "run/BattleCardWorldListener.h"
#include "run/cards/CardWorldManager.h"
#include "run/cards/ICardWorldDataProvider.h"
#include "run/cards/ICardWorldListener.h"
#include "screens/battle/UIBattlePanel.h"

void UIBattlePanel::InstallCardWorldAdapters(CardWorldManager&) {
    _cardDataProvider = std::make_unique<BattleCardDataProvider>();
    _cardListener = std::make_unique<BattleCardWorldListener>();
}
