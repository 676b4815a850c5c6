/*
 * Turns a parsed command into an elite fight held by the battlefield. SetProperty collects the
 * arguments, Execute filters the monster ids and hands a copy of the command to the battlefield,
 * and OnBattleFinish later runs the win command and clears the battlefield's elite fight.
 * Battlefield and user are kept as raw pointers, so both must outlive the fight.
 */
#include "battle/CommandEliteWar.h"

#include <memory>

#include "battle/Battlefield.h"
#include "battle/CommandHelper.h"
#include "config/CommandText.h"
#include "config/QuarnConfigManager.h"
#include "platform/base/Log.h"

namespace Battle::Command {

namespace {

bool HasMonsterRow(const std::string& id) {
    return QuarnConfigManager::GetInst().GetTables().TbMonster().GetOrDefault(id) != nullptr;
}

}  // namespace

bool EliteWar::Execute(Battlefield* battle, IUnit* unit) {
    if (battle == nullptr)
        return true;
    std::vector<std::string> kept;
    for (const std::string& id : _monsterIds) {
        if (!HasMonsterRow(id)) {
            platform::Log::Error("EliteWar: no Monster row for the id \"" + id + "\"; dropped");
            continue;
        }
        // Checked after the row lookup, so unknown ids use up no place: of six ids with one
        // unknown, all five others stay.
        if (kept.size() == kPlaces) {
            platform::Log::Error("EliteWar: a wave has five places; the id \"" + id +
                                 "\" is left out");
            continue;
        }
        kept.push_back(id);
    }
    if (kept.empty()) {
        platform::Log::Error("EliteWar: no monster is left, so no elite fight is installed");
        return true;
    }
    // The command object dies once its piece of text has run, so the battlefield gets a shared
    // copy that lives on.
    auto installed = std::make_shared<EliteWar>(*this);
    installed->_monsterIds = std::move(kept);
    installed->_battle = battle;
    installed->_user = unit;
    battle->SetEliteWar(std::move(installed));
    return true;
}

bool EliteWar::SetProperty(const std::string& argName, const std::string& argValue) {
    if (argName == "--mid")
        _monsterIds = CommandText::Change2StringArray(argValue, ',');
    if (argName == "--winCmd")
        _winCmd = argValue;
    if (argName == "--op")
        return CommandText::ParseInt(argValue, _optionId);
    if (argName == "--generate")
        return CommandText::ParseInt(argValue, _generateId);
    return true;
}

std::vector<bool> EliteWar::MonsterEliteState() const {
    // Five flags even when fewer monsters are kept.
    std::vector<bool> state(kPlaces, false);
    state[0] = true;
    return state;
}

void EliteWar::OnBattleFinish(bool isPlayerWin) {
    Battlefield* battle = _battle;
    if (battle == nullptr)
        return;
    // The win command may install another elite fight and so release this one: hold it meanwhile.
    const std::shared_ptr<IEliteWar> keep = battle->SharedEliteWar();
    if (isPlayerWin && !_winCmd.empty())
        CommandHelper::Execute(battle, _user, _winCmd);
    battle->SetEliteWar(nullptr);
}

}  // namespace Battle::Command
