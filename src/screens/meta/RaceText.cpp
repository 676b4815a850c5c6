/*
 * Builds the rich-text race label by looking up one race number in two tables, colour and name, of
 * whichever rules object is at hand.
 */
#include "screens/meta/RaceText.h"

#include "core/Global.h"
#include "platform/base/Log.h"
#include "screens/meta/GamePlaySystem.h"

namespace {

const GamePlaySystem& Rules() {
    // Asked again at every call, so a system registered later takes over from the fixed tables.
    if (const GamePlaySystem* registered = Global::GetSystem<GamePlaySystem>())
        return *registered;
    static const GamePlaySystem fixedTables;
    return fixedTables;
}

}  // namespace

std::string RaceText(std::int32_t race) {
    const GamePlaySystem& rules = Rules();
    const auto colour = rules.RoleRaceColors.find(race);
    const auto name = rules.RoleRaceName.find(race);
    // Both lookups must succeed; a race with a colour but no name also gets the white, empty
    // label.
    if (colour == rules.RoleRaceColors.end() || name == rules.RoleRaceName.end()) {
        platform::Log::Warning("RaceText: no race " + std::to_string(race));
        return "种族:<color=#ffffff></color>";
    }
    return "种族:<color=#" + colour->second + ">" + name->second + "</color>";
}
