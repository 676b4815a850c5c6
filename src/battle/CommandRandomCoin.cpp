/*
 * Pays gold to the player's own data, so battlefield and unit are not used. Both bounds come from
 * the arguments and stay 0 when left out; --min 10 --max 20 pays 10 to 19.
 */
#include "battle/CommandRandomCoin.h"

#include "config/CommandText.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "platform/base/Random.h"

namespace Battle::Command {

bool RandomCoin::Execute(Battlefield*, IUnit*) {
    PlayerInterface::AddProperty(Server::PropertyId::Gold, platform::Random::Range(min, max));
    return true;
}

bool RandomCoin::SetProperty(const std::string& argName, const std::string& argValue) {
    if (argName == "--min")
        return CommandText::ParseInt(argValue, min);
    if (argName == "--max")
        return CommandText::ParseInt(argValue, max);
    return true;
}

}  // namespace Battle::Command
