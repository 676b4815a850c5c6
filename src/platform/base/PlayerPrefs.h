// Stored preferences: small values by key that outlive the process ("STATIC_VERSION",
// "LanguageType", "AcceptPrivacy", settings).
//
// Each key holds one kind (integer, float or text); reading a key as another kind gives the
// default. With a file opened, every change is written at once, atomically, so a crash never
// loses or tears the preferences. Without one (tests), they live in memory only.
// Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class PlayerPrefs {
public:
    // Loads the file when it exists; a file that cannot be read is reported and ignored.
    static void Open(const std::filesystem::path& file);
    // The usual file, "prefs.json" in the data folder.
    static std::filesystem::path DefaultFile();

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    // Back to memory only, empty.
    static void ResetForTests();
};

}  // namespace platform
