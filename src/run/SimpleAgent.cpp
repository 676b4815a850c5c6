/*
 * Turns a decision's action numbers into configuration entries, first through the action table and
 * then, for power-ups and shops, through the table that the found id belongs to.
 */
#include "run/SimpleAgent.h"

#include <string_view>

#include "config/ConfigSystem.h"
#include "core/Global.h"

namespace {

const std::string* ActionValue(std::string_view table, int32_t action) {
    if (action <= 0 || Global::Cfg == nullptr)
        return nullptr;
    return Global::Cfg->GetCfgMLAgentAction(table, action);
}

}  // namespace

const QuarnConfig::MonsterEliteUp* SimpleAgent::GetEliteUp() const {
    const std::string* id = ActionValue("elite_action", EnemyAction);
    // A non-null id proves Global::Cfg was set, since ActionValue checks it.
    return id != nullptr ? Global::Cfg->GetMonsterEliteUp(*id) : nullptr;
}

const std::string* SimpleAgent::DropRandomCardId() const {
    return ActionValue("card_action", PlayerCardAction);
}

const std::string* SimpleAgent::GetBattleShopId() const {
    const std::string* id = ActionValue("shop_action", BattleShopAction);
    return id != nullptr && Global::Cfg->GetCfgLevelShop(*id) != nullptr ? id : nullptr;
}
