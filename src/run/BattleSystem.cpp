#include "run/BattleSystem.h"

#include "config/ConfigSystem.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/Role.h"
#include "data/RoleAttributeTable.h"
#include "platform/base/Log.h"

BattleSystem::BattleSystem() {
    InitRewardTables();
    if (Global::Cfg == nullptr) {
        platform::Log::Error("BattleSystem: the configuration system is not registered");
        return;
    }
    _monsterRows = Global::Cfg->GetAllCfgMonster();
}

void BattleSystem::AddRoleAttributes(std::int32_t type, float value) {
    if (auto hero = Server::DataMgr::Get<Server::Role>(1))
        RoleAttributeTable::Add(*hero, type, value);
}

void BattleSystem::RemoveRoleAttributes(std::int32_t type, float value) {
    if (auto hero = Server::DataMgr::Get<Server::Role>(1))
        RoleAttributeTable::Remove(*hero, type, value);
}
