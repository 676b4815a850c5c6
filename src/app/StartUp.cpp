#include "app/StartUp.h"

#include <stdexcept>

#include "config/ConfigSystem.h"
#include "core/ADSystem.h"
#include "core/AnalysisSystem.h"
#include "core/AssetSystem.h"
#include "core/Global.h"
#include "data/EasySaveSystem.h"
#include "run/BagSystem.h"
#include "run/BattleSystem.h"
#include "screens/meta/GamePlaySystem.h"
#include "screens/meta/GeneSystem.h"
#include "ui/UISystem.h"

StartUpList MakeStartUpList() {
    StartUpList list;
    list.groups = {
        {
            SystemEntry::Of<AssetSystem>(Global::AssetSys),
            SystemEntry::Of<UISystem>(Global::UI),
            SystemEntry::Of<ConfigSystem>(Global::Cfg),
        },
        {
            SystemEntry::Of<GameSystem::EasySaveSystem>(Global::EasySave),
            SystemEntry::Of<AnalysisSystem>(Global::analysisSys),
            SystemEntry::Of<GamePlaySystem>(),
        },
        {
            SystemEntry::Of<BattleSystem>(Global::BattleSys),
            SystemEntry::Of<BagSystem>(),
            SystemEntry::Of<GeneSystem>(),
            SystemEntry::Of<ADSystem>(Global::ADSys),
        },
    };
    list.enterInitScene = []() -> platform::Task<> {
        if (Global::UI == nullptr) throw std::logic_error("the panel manager is not registered");
        Global::UI->OpenPanel(UIPanelType::MainBg);
        co_return;
    };
    return list;
}
