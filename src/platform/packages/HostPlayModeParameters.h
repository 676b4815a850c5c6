// How the asset packages start in host mode: packages come from an update server and are
// cached on the device, over the copy shipped with the game.
#pragma once

#include <string>

namespace platform {

// Low checks a downloaded or cached file's size; High also its SHA-256.
enum class VerifyLevel { Low, High };

struct HostPlayModeParameters {
    // The folder locations are resolved under, "Assets/<folder>": the shipped copy is
    // <asset root>/<folder>.
    std::string locationRoot = "Assets/GameRes";
    // Locations are matched lower-cased ("UI/Skill/1" and "ui/skill/1" are one).
    bool lowerCaseLocations = true;
    // Packages are never encrypted here; a start that asks for decryption fails.
    bool decryptPackages = false;
    // A cache whose index cannot be read is emptied; otherwise it is only ignored.
    bool clearCacheWhenDirty = true;
    // Update server addresses (HttpGet.h); an empty default means no update server.
    std::string defaultHostServer;
    std::string fallbackHostServer;
    VerifyLevel verifyLevel = VerifyLevel::High;
};

}  // namespace platform
