/*
 * Draws an equipment row by rarity and passes only its id to the view. A failed draw returns
 * false, which ends the command text, while a missing battlefield or view still counts as success.
 */
#include "battle/CommandRandomEquip.h"

#include "battle/Battlefield.h"
#include "battle/IBattleView.h"
#include "config/CfgEquip.h"
#include "config/CommandText.h"
#include "data/EquipInterface.h"

namespace Battle::Command {

bool RandomEquip::Execute(Battlefield* battle, IUnit*) {
    const CfgEquip* equip = EquipInterface::RandomEquip(rarity);
    if (equip == nullptr)
        return false;
    if (battle != nullptr && battle->View() != nullptr)
        battle->View()->OnShowEquipInfoPanel(equip->id);
    return true;
}

bool RandomEquip::SetProperty(const std::string& argName, const std::string& argValue) {
    if (argName == "--rarity")
        return CommandText::ParseInt(argValue, rarity);
    return true;
}

}  // namespace Battle::Command
