/*
 * Fills two tables: the component factory, which maps a name to a component class, and the panel
 * table, which ties a panel type to its class, layer and resource path. The includes above the
 * function supply the classes named as template arguments, so a new row also needs its header
 * there.
 */
#include "screens/battle/BattleScreenTypes.h"

#include "platform/base/TypeFactory.h"
#include "platform/scene/Component.h"
#include "screens/battle/BattleSceneEventSystem.h"
#include "screens/battle/OnClickEquipedItem.h"
#include "screens/battle/UIBagPanel.h"
#include "screens/battle/UIBattleEventPanel.h"
#include "screens/battle/UIBattlePanel.h"
#include "screens/battle/UIBattleSettingsPanel.h"
#include "screens/battle/UICheckBlessPanel.h"
#include "screens/battle/UIGetGoodsPanel.h"
#include "screens/battle/UIPlayerEquipPanel.h"
#include "screens/battle/UIRelicsPanel.h"
#include "screens/battle/UISelectBlessPanel.h"
#include "screens/battle/UISelectEventPanel.h"
#include "screens/battle/UISettlementPanel.h"
#include "ui/UIConfig.h"

void RegisterBattleScreenTypes() {
    // The string is the key the class is registered under; it is separate from the C++ name, so
    // renaming the class does not change it.
    platform::TypeFactory<platform::Component>::Register<GameSystem::BattleSceneEventSystem>(
        "BattleSceneEventSystem");
    using T = UIPanelType;
    using L = UILayer;
    // The battle panel is the only row on the Background layer; the other panels go to Normal or
    // Top.
    UIConfig::AddPanelConfig<UIBattlePanel>(T::Battle, L::Background, "Battle/UIBattlePanel");
    UIConfig::AddPanelConfig<UISettlementPanel>(T::Settlement, L::Normal,
                                                "Battle/UISettlementPanel");
    UIConfig::AddPanelConfig<UISelectBlessPanel>(T::SelectBless, L::Normal,
                                                 "Battle/UISelectBlessPanel");
    UIConfig::AddPanelConfig<UISelectEventPanel>(T::SelectEvent, L::Normal,
                                                 "Battle/UISelectEventPanel");
    UIConfig::AddPanelConfig<UICheckBlessPanel>(T::CheckBless, L::Top, "Battle/UICheckBlessPanel");
    UIConfig::AddPanelConfig<UIPlayerEquipPanel>(T::PlayerEquip, L::Top,
                                                 "Battle/UIPlayerEquipPanel");
    // The resource folder does not follow from the screen: this panel lies under "Bag" and the
    // goods dialog under "Common", so each path is written out.
    UIConfig::AddPanelConfig<UIBagPanel>(T::Bag, L::Normal, "Bag/UIBagPanel");
    UIConfig::AddPanelConfig<UIRelicsPanel>(T::Relics, L::Normal, "Battle/UIRelicsPanel");
    UIConfig::AddPanelConfig<UIBattleEventPanel>(T::BattleEvent, L::Normal,
                                                 "Battle/UIBattleEventPanel");
    UIConfig::AddPanelConfig<UIBattleSettingsPanel>(T::BattleSettings, L::Top,
                                                    "Battle/UIBattleSettingsPanel");
    UIConfig::AddPanelConfig<UIGetGoodsPanel>(T::GetGoods, L::Top, "Common/UIGetGoodsPanel");
    // A component and not a panel, so it goes to the factory and gets no layer or path. The key
    // has the same spelling as the class.
    platform::TypeFactory<platform::Component>::Register<OnClickEquipedItem>("OnClickEquipedItem");
}
