// The save service as the rest of the game sees it (Global::EasySave).
#pragma once

#include <string>

class IEasySaveSystem {
public:
    virtual ~IEasySaveSystem() = default;

    // True once the save has been loaded at start-up.
    virtual bool IsInit() const = 0;
    // The player's analytics id kept in the save; the empty text until the save is loaded.
    virtual std::string GetCachedID() = 0;
};
