// The save system, the first system of the start-up's second group. It writes its cached save
// file on quit and on pause (not on resume), once the save has been loaded; before that there is
// nothing of the player's to write. Until the save file arrives, the save is never loaded.
#pragma once

#include <string>

#include "core/BaseSystem.h"
#include "data/IEasySaveSystem.h"

namespace GameSystem {

class EasySaveSystem : public BaseSystem, public IEasySaveSystem {
public:
    EasySaveSystem();

    void OnAppQuit() override;
    void StartSystem() override;
    platform::Task<> StartSystemAsync() override;
    void StopSystem() override;
    void OnAppPause(bool isPause) override;

    bool IsInit() const override { return _init; }
    std::string GetCachedID() override;

    // Seconds between automatic saves; nothing reads it yet.
    float AutoSaveInterval;
    // The local save file: the data folder's "ss.s3".
    std::string ESFilePath;

private:
    bool _init = false;
};

}  // namespace GameSystem
