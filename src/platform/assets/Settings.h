// The game's settings: values that change without a new build (server addresses, SDK ids and
// keys, links). A value given for this run (the command line, SetOverride) wins; then a stored
// preference of the same key; otherwise the value comes from the shipped defaults, the resource
// "Settings/Defaults" (a JSON object of texts); a key in none gives the fallback. Settings are
// read on the main thread; the defaults are read once.
//
// Some settings are secrets (an SDK's app key): never log a setting's value unless its owner
// says it may be shown.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class Settings {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    // For this run only; nothing is stored.
    static void SetOverride(std::string_view key, std::string_view value);

    static void ResetForTests();
};

}  // namespace platform
