/*
 * Looks a key up in layers held in function-local statics: the overrides, the stored preferences,
 * then the defaults. The defaults are parsed on the first lookup that gets past the other two
 * layers, and are kept until ResetForTests.
 */
#include "platform/assets/Settings.h"

#include <nlohmann/json.hpp>
#include <map>
#include <optional>

#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/base/PlayerPrefs.h"

namespace platform {
namespace {

std::optional<nlohmann::json>& Defaults() {
    static std::optional<nlohmann::json> defaults;
    return defaults;
}

const nlohmann::json& LoadDefaults() {
    auto& d = Defaults();
    // An empty optional means not tried yet. A failed load stores an empty object, so the warning
    // appears once and not on each lookup.
    if (!d) {
        auto text = Resources::LoadText("Settings/Defaults");
        // With exceptions off, bad JSON gives a discarded value, which fails the object test below
        // just as a missing file's null does.
        nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!doc.is_object()) {
            Log::Warning("settings: the shipped defaults (Settings/Defaults) are missing or unreadable");
            doc = nlohmann::json::object();
        }
        d = std::move(doc);
    }
    return *d;
}

// The transparent comparator lets find take a string_view without building a string.
std::map<std::string, std::string, std::less<>>& Overrides() {
    static std::map<std::string, std::string, std::less<>> overrides;
    return overrides;
}

}  // namespace

void Settings::SetOverride(std::string_view key, std::string_view value) {
    Overrides()[std::string(key)] = std::string(value);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    if (auto it = Overrides().find(key); it != Overrides().end()) return it->second;
    if (PlayerPrefs::HasKey(key)) return PlayerPrefs::GetString(key, fallback);
    const nlohmann::json& defaults = LoadDefaults();
    auto it = defaults.find(std::string(key));
    // A default that is not a JSON string, such as a bare number, is passed over and the fallback
    // is returned.
    if (it != defaults.end() && it->is_string()) return it->get<std::string>();
    return std::string(fallback);
}

// Stored preferences are left as they are; a test that sets them must clear them itself.
void Settings::ResetForTests() {
    Defaults().reset();
    Overrides().clear();
}

}  // namespace platform
