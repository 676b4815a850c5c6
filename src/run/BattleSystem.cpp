#include "run/BattleSystem.h"

#include "config/ConfigSystem.h"
#include "core/Global.h"
#include "platform/base/Log.h"

BattleSystem::BattleSystem() {
    if (Global::Cfg == nullptr) {
        platform::Log::Error("BattleSystem: the configuration system is not registered");
        return;
    }
    _monsterRows = Global::Cfg->GetAllCfgMonster();
}
