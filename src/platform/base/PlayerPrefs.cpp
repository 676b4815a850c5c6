/*
 * Holds the preferences in one in-memory map and rewrites the whole JSON file after a change. Open
 * replaces the map with the file's contents and remembers the path; the setters and deletes then
 * end in Save, while reads touch only the map.
 */
#include "platform/base/PlayerPrefs.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace platform {
namespace {

using Value = std::variant<int32_t, float, std::string>;

struct PrefsState {
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, Value, std::less<>> values;
    std::optional<std::filesystem::path> file;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// File format: {"key": {"int": 1}, "other": {"float": 0.5}, "name": {"string": "x"}}.
void Save() {
    PrefsState& s = State();
    // No path is set until Open runs, which is what keeps the preferences in memory only.
    if (!s.file) return;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : s.values) {
        // The kind is written as the inner key so that Open can restore the same variant
        // alternative.
        if (const auto* i = std::get_if<int32_t>(&value)) doc[key] = {{"int", *i}};
        if (const auto* f = std::get_if<float>(&value)) doc[key] = {{"float", *f}};
        if (const auto* t = std::get_if<std::string>(&value)) doc[key] = {{"string", *t}};
    }
    if (!FileSystem::WriteFileAtomic(*s.file, doc.dump(2))) {
        Log::Error("preferences: cannot write " + s.file->string());
    }
}

void Put(std::string_view key, Value v) {
    State().values.insert_or_assign(std::string(key), std::move(v));
    Save();
}

template <typename T>
const T* Read(std::string_view key) {
    auto& values = State().values;
    auto it = values.find(key);
    // get_if gives null for another kind, so a missing key and a key of the wrong kind both reach
    // the caller's default.
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

std::filesystem::path PlayerPrefs::DefaultFile() { return Paths::DataDir() / "prefs.json"; }

void PlayerPrefs::Open(const std::filesystem::path& file) {
    PrefsState& s = State();
    s.values.clear();
    // Set before the existence check, so that with no file yet the first change is still written
    // there.
    s.file = file;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    auto text = FileSystem::ReadFile(file);
    // With exceptions off, a parse error gives a discarded value, and a failed read gives a null
    // one. Neither is an object, so both end in the warning below.
    nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!doc.is_object()) {
        Log::Warning("preferences: " + file.string() + " is unreadable; starting with none");
        return;
    }
    for (const auto& [key, entry] : doc.items()) {
        // An entry of another shape is left out of the map, so the next Save also drops it from
        // the file.
        if (!entry.is_object() || entry.size() != 1) continue;
        if (entry.contains("int") && entry["int"].is_number_integer()) {
            s.values[key] = entry["int"].get<int32_t>();
        } else if (entry.contains("float") && entry["float"].is_number()) {
            s.values[key] = entry["float"].get<float>();
        } else if (entry.contains("string") && entry["string"].is_string()) {
            s.values[key] = entry["string"].get<std::string>();
        }
    }
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return State().values.find(key) != State().values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& values = State().values;
    auto it = values.find(key);
    // A missing key changes nothing, so the file is not rewritten.
    if (it == values.end()) return;
    values.erase(it);
    Save();
}

void PlayerPrefs::DeleteAll() {
    State().values.clear();
    Save();
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    const int32_t* v = Read<int32_t>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Put(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Read<float>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Read<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    // Value has no string_view alternative, so the text is copied into a string.
    Put(key, std::string(value));
}

// Forgets the path as well, so later changes no longer reach the file; the file itself stays as it
// is.
void PlayerPrefs::ResetForTests() { State() = PrefsState{}; }

}  // namespace platform
