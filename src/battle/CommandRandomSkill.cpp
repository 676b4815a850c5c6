/*
 * Draws a skill by rarity and quality and shows it through the view. Finding no row returns false
 * and ends the command text; having no view to show it on does not.
 */
#include "battle/CommandRandomSkill.h"

#include "battle/Battlefield.h"
#include "battle/IBattleView.h"
#include "config/CfgSkill.h"
#include "config/CommandText.h"
#include "data/PlayerInterface.h"
#include "platform/base/Random.h"

namespace Battle::Command {

bool RandomSkill::Execute(Battlefield* battle, IUnit*) {
    const CfgSkill* skill = PlayerInterface::RandomSkill(rarity, quality);
    if (skill == nullptr)
        return false;
    if (battle != nullptr && battle->View() != nullptr) {
        battle->View()->OnShowSkillInfoPanel(skill->id, 1);
    }
    return true;
}

bool RandomSkill::SetProperty(const std::string& argName, const std::string& argValue) {
    if (argName == "--quality")
        return CommandText::ParseInt(argValue, quality);
    if (argName == "--rarity") {
        if (!CommandText::ParseInt(argValue, rarity))
            return false;
        // The roll happens while arguments are read, so Execute sees a settled rarity of 0 to 3.
        if (rarity == -1)
            rarity = platform::Random::Range(0, 4);
    }
    return true;
}

}  // namespace Battle::Command
