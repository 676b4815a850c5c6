/*
 * Runs four checks one after another, each adding to the same list of issues, so one broken file
 * does not hide the next. The order matters between two of them: building the templates loads
 * their textures into the asset cache, and the picture check then takes its list of files from
 * that cache. The defaults check and the package check stand on their own. Log lines are captured
 * while templates are built, which is how warnings from the platform become issues.
 */
#include "app/AssetFileCheck.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

#include "platform/assets/AssetCache.h"
#include "platform/assets/PngDecoder.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture.h"
#include "platform/base/FileSystem.h"
#include "platform/base/JsonValueText.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/packages/PackageManifest.h"
#include "platform/packages/PackageStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaults = "Settings/Defaults";
constexpr const char* kPrefab = "Prefab";
constexpr const char* kGameRes = "GameRes";

// A file that is missing or not an object ends the check with one issue, as there are no keys to
// walk. Otherwise each value that is not a text gets its own issue.
void CheckDefaults(std::vector<ContentIssue>& issues) {
    const std::optional<std::string> text = platform::Resources::LoadText(kDefaults);
    if (!text) {
        issues.push_back({kDefaults, "", "the file is missing"});
        return;
    }
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object, so
    // a syntax error and a top-level array both end in the branch below.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        issues.push_back({kDefaults, "", "the file is not a JSON object"});
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            issues.push_back({kDefaults, "key " + platform::JsonValueText::Quote(key),
                              "the value must be a text, found " +
                                  platform::JsonValueText::Of(value)});
        }
    }
}

// "Prefab/UI/UIRoot" for every template file under Prefab/, in path order.
std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    const fs::path root = platform::Paths::AssetRoot();
    std::error_code ec;
    // Uses the error-code forms, so a missing Prefab folder gives an empty list instead of an
    // exception. An error on the way ends the walk and keeps the paths found so far.
    for (auto it = fs::recursive_directory_iterator(root / kPrefab, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        fs::path relative = fs::relative(it->path(), root, ec);
        // Drops ".json", since templates are loaded by path without extension. generic_string then
        // gives forward slashes on every platform.
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    // The directory walk has no fixed order; sorting keeps the report the same from run to run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

void CheckTemplates(std::vector<ContentIssue>& issues) {
    // Parked under an inactive node, an instance is built and its fields read, but nothing
    // wakes: a panel's code does not run without its game around it.
    platform::GameObject* holder = platform::GameObject::Create("ContentCheckTemplates");
    holder->SetActive(false);
    for (const std::string& path : TemplatePaths()) {
        // A new capture for each template, opened before the load, so that the lines it holds
        // belong to this path.
        platform::Log::Capture warnings;
        std::shared_ptr<const platform::NodeTemplate> node = platform::NodeTemplate::Load(path);
        if (node == nullptr) {
            // This one issue stands for the whole file; the lines captured during the load are not
            // added to it.
            issues.push_back({path, "", "the file does not read as a node template"});
            continue;
        }
        platform::GameObject* instance = node->Instantiate(holder);
        if (instance == nullptr) {
            issues.push_back({path, "", "the template does not instantiate"});
        } else {
            // Destroyed before the captured lines are read, so a warning logged while tearing down
            // is reported too.
            platform::GameObject::DestroyImmediate(instance);
        }
        for (const platform::LogLine& line : warnings.Lines()) {
            // Info lines are passed over; a line of any other level becomes an issue.
            if (line.level != platform::LogLevel::Info) issues.push_back({path, "", line.text});
        }
    }
    platform::GameObject::DestroyImmediate(holder);
}

// False both for a file that cannot be read and for one that does not decode. The test of bytes
// must come first, as it guards the dereference.
bool Decodes(const fs::path& file) {
    const std::optional<std::string> bytes = platform::FileSystem::ReadFile(file);
    return bytes && platform::PngDecoder::DecodeRgba(*bytes).has_value();
}

// Every texture loaded so far came from a template (sprites and atlases load theirs).
void CheckTemplatePictures(std::vector<ContentIssue>& issues) {
    for (const std::string& path : platform::AssetCache::PathsOf<platform::Texture>()) {
        auto texture = platform::AssetCache::Find<platform::Texture>(path);
        // Skips a texture the cache no longer holds and one that has no file behind it, as there
        // is nothing to decode.
        if (texture == nullptr || texture->File().empty()) continue;
        if (!Decodes(texture->File()))
            issues.push_back({path, "", "the PNG a template names does not decode"});
    }
}

void CheckShippedPackages(std::vector<ContentIssue>& issues) {
    const fs::path shipped = platform::Paths::AssetRoot() / kGameRes;
    const fs::path manifestFile = shipped / "PackageManifest.json";
    const std::string where = std::string(kGameRes) + "/PackageManifest.json";
    std::error_code ec;
    // Having no manifest is not an issue: the check then has no rows to go through.
    if (!fs::exists(manifestFile, ec)) return;
    std::string error;
    const auto text = platform::FileSystem::ReadFile(manifestFile);
    // An unreadable file and a failed parse both leave the manifest empty. Only the parser fills
    // in the error text.
    const auto manifest =
        text ? platform::PackageManifest::Parse(*text, true, &error) : std::nullopt;
    if (!manifest) {
        issues.push_back({where, "", "the manifest does not read: " + error});
        return;
    }
    // Reads only: no cache folder exists at this path, and nothing is stored.
    platform::PackageStore store(shipped, shipped / "no-cache", true, platform::VerifyLevel::High);
    {
        // Captured only while the store opens, and the lines are not used: problems are reported
        // row by row below.
        platform::Log::Capture quiet;
        store.Open(false);
    }
    for (const platform::PackageEntry& entry : manifest->entries) {
        const std::string row = "asset " + platform::JsonValueText::Quote(entry.location);
        // An entry that already carries a problem is reported with it and not read, so it yields
        // one issue.
        if (!entry.problem.empty()) {
            issues.push_back({where, row, entry.problem});
            continue;
        }
        platform::Log::Capture quiet;
        const auto found = store.Read(entry.key);
        if (!found) {
            issues.push_back({where, row, "its file is missing or does not match its entry"});
        } else if (entry.type != platform::PackageAssetType::Model &&
                   !platform::PngDecoder::DecodeRgba(found->bytes)) {
            issues.push_back({where, row, "its PNG does not decode"});
        }
    }
}

}  // namespace

std::vector<ContentIssue> AssetFileCheck::Run() {
    std::vector<ContentIssue> issues;
    CheckDefaults(issues);
    CheckTemplates(issues);
    CheckTemplatePictures(issues);
    CheckShippedPackages(issues);
    return issues;
}
