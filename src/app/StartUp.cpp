/*
 * Describes the start as data: ordered groups of system entries, and a coroutine that creates the
 * tutorial overlay and opens the first panel. Building the list opens no panel; the coroutine's
 * checks run, and throw, only when it is run. It reaches the panel manager through Global::UI, so
 * the systems must be in place before it.
 */
#include "app/StartUp.h"

#include <stdexcept>
#include <string>

#include "config/ConfigSystem.h"
#include "core/ADSystem.h"
#include "core/AnalysisSystem.h"
#include "core/AssetSystem.h"
#include "core/Global.h"
#include "data/EasySaveSystem.h"
#include "platform/ui/TutorialPlayer.h"
#include "run/BagSystem.h"
#include "run/BattleSystem.h"
#include "screens/meta/GamePlaySystem.h"
#include "screens/meta/GeneSystem.h"
#include "ui/UIConfig.h"
#include "ui/UIPanelConfig.h"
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
    // Has no captures, so the coroutine depends on nothing stored in the lambda object. A captured
    // value would dangle if the list were destroyed while the task was suspended.
    list.enterInitScene = []() -> platform::Task<> {
        // A missing manager means the start order was broken, hence logic_error; a panel that
        // cannot be made is a runtime_error.
        if (Global::UI == nullptr) throw std::logic_error("the panel manager is not registered");
        // The tutorial overlay lives for the whole game, above every panel.
        if (platform::TutorialPlayer::Current() == nullptr) platform::TutorialPlayer::Create();
        // A first panel that cannot be made leaves a blank window: that start has failed.
        if (Global::UI->OpenPanel(UIPanelType::MainBg) == nullptr) {
            // Looked up only to name the template in the error; a panel without a row gives
            // "(none)".
            const UIPanelConfig* row = UIConfig::GetPanelType(UIPanelType::MainBg);
            throw std::runtime_error("UISystem: the first panel MainBg could not be made from "
                                     "its template " +
                                     (row != nullptr ? row->PrefabPath : std::string("(none)")));
        }
        // Nothing is awaited here, so this statement is what makes the lambda a coroutine.
        co_return;
    };
    return list;
}
