/*
 * Reads and writes the JSON list of package files and looks entries up by key. Parse stops at the
 * first fault and gives nothing, so a caller never sees half a manifest; unsafe paths are the
 * exception and only mark their entry. KeyOf makes the look-up key, and Find and its callers must
 * use the same lower-case setting for keys to meet. ToJson writes the form that Parse reads,
 * leaving out what Parse works out again.
 */
#include "platform/packages/PackageManifest.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "platform/assets/Resources.h"
#include "platform/base/JsonValueText.h"

namespace platform {
namespace {

// Accepts lower-case digits only; Parse lower-cases the text before calling it.
bool IsHexDigest(const std::string& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::optional<PackageManifest> Fail(std::string* error, std::string why) {
    if (error != nullptr) *error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::string PackageManifest::KeyOf(std::string_view location, bool lowerCaseLocations) {
    std::string key(location);
    if (lowerCaseLocations) {
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    return key;
}

std::optional<PackageManifest> PackageManifest::Parse(std::string_view json,
                                                      bool lowerCaseLocations, std::string* error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next test catches.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return Fail(error, "the manifest is not a JSON object");
    auto version = doc.find("version");
    // The value is read as 64 bits before it is narrowed, so 3000000000 is refused and not wrapped
    // to a negative version. A number written as 3.0 is not an integer here and is refused too.
    if (version == doc.end() || !version->is_number_integer() ||
        version->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
        version->get<int64_t>() > std::numeric_limits<int32_t>::max()) {
        return Fail(error, "the manifest has no version of 32 bits");
    }
    auto assets = doc.find("assets");
    if (assets == doc.end() || !assets->is_array())
        return Fail(error, "the manifest has no asset list");

    PackageManifest manifest;
    manifest.version = static_cast<int32_t>(version->get<int64_t>());
    std::unordered_set<std::string> keys;
    for (size_t i = 0; i < assets->size(); ++i) {
        const nlohmann::json& item = (*assets)[i];
        const std::string at = "asset " + std::to_string(i);
        if (!item.is_object()) return Fail(error, at + " is not an object");
        // False for a missing field and for one that is not a string. An empty string passes, so
        // location and file are tested for that separately; an empty type or hash fails its own
        // check further on.
        auto text = [&](const char* name, std::string& out) {
            auto it = item.find(name);
            if (it == item.end() || !it->is_string()) return false;
            out = it->get<std::string>();
            return true;
        };
        PackageEntry entry;
        std::string type;
        if (!text("location", entry.location) || entry.location.empty()) {
            return Fail(error, at + " has no location");
        }
        if (!text("type", type)) return Fail(error, at + " has no type");
        auto parsed = ParsePackageAssetType(type);
        if (!parsed) return Fail(error, at + " has the unknown type '" + JsonValueText::Cut(type) + "'");
        entry.type = *parsed;
        if (!text("file", entry.file) || entry.file.empty())
            return Fail(error, at + " has no file");
        auto size = item.find("size");
        // Both limits are allowed: an empty file is valid, and so is one of exactly kMaxFileBytes.
        if (size == item.end() || !size->is_number_integer() || size->get<int64_t>() < 0 ||
            size->get<int64_t>() > kMaxFileBytes) {
            return Fail(error, at + " has no size between 0 and " + std::to_string(kMaxFileBytes));
        }
        entry.size = size->get<int64_t>();
        if (!text("sha256", entry.sha256)) return Fail(error, at + " has no sha256");
        // Upper-case digits are accepted but kept in lower case, so digests can be compared as
        // plain strings.
        std::transform(entry.sha256.begin(), entry.sha256.end(), entry.sha256.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!IsHexDigest(entry.sha256)) return Fail(error, at + " has a malformed sha256");
        entry.key = KeyOf(entry.location, lowerCaseLocations);
        // Duplicates are judged by key: "UI/A" and "ui/a" collide when locations are lower-cased
        // and are two entries otherwise.
        if (!keys.insert(entry.key).second) {
            return Fail(error, "the location '" + JsonValueText::Cut(entry.location) +
                                   "' is listed twice");
        }
        // The key is tested, not the location as written, because the key becomes part of the
        // cache path. The file is tested because it is joined to the shipped folder. When both are
        // bad, only the first problem is kept.
        if (!Resources::IsSafePath(entry.key)) {
            entry.problem = "its location would leave the cache folder";
        } else if (!Resources::IsSafePath(entry.file)) {
            entry.problem = "its file path would leave the package folder";
        }
        manifest.entries.push_back(std::move(entry));
    }
    return manifest;
}

std::string PackageManifest::ToJson() const {
    // Started as an explicit array: with no entries a default value would be written as null,
    // which Parse refuses. The ordered type keeps the fields in the order given here.
    nlohmann::ordered_json assets = nlohmann::ordered_json::array();
    for (const PackageEntry& e : entries) {
        assets.push_back({{"location", e.location},
                          {"type", PackageAssetTypeName(e.type)},
                          {"file", e.file},
                          {"size", e.size},
                          {"sha256", e.sha256}});
    }
    nlohmann::ordered_json doc = {{"version", version}, {"assets", std::move(assets)}};
    return doc.dump(2) + "\n";
}

// A linear search. The pointer leads into entries and is good only while that list is unchanged.
const PackageEntry* PackageManifest::Find(std::string_view key) const {
    for (const PackageEntry& e : entries) {
        if (e.key == key) return &e;
    }
    return nullptr;
}

}  // namespace platform
