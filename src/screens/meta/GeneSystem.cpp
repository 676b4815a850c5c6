#include "screens/meta/GeneSystem.h"

#include "config/ConfigSystem.h"
#include "core/Global.h"
#include "platform/base/Log.h"

GeneSystem::GeneSystem() {
    if (Global::Cfg == nullptr) {
        platform::Log::Error("GeneSystem: the configuration system is not registered");
        return;
    }
    _geneRows = Global::Cfg->GetCfgAllGene();
}
