#include "data/EasySaveSystem.h"

#include "platform/base/Paths.h"

namespace GameSystem {

EasySaveSystem::EasySaveSystem() : AutoSaveInterval(30.0f) {}

void EasySaveSystem::OnAppQuit() {
    // Writing the cached file comes with the save file; a save that was never loaded has nothing
    // of the player's in it.
}

void EasySaveSystem::StartSystem() {
    _init = false;
    IsSystemRunning = true;
    ESFilePath = (platform::Paths::DataDir() / "ss.s3").string();
}

platform::Task<> EasySaveSystem::StartSystemAsync() { return BaseSystem::StartSystemAsync(); }

void EasySaveSystem::StopSystem() { IsSystemRunning = false; }

void EasySaveSystem::OnAppPause(bool isPause) { (void)isPause; }

std::string EasySaveSystem::GetCachedID() { return {}; }

}  // namespace GameSystem
