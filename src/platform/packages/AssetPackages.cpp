/*
 * Fetches a package version and manifest from an update server, lists the files still to be
 * downloaded and loads assets from the local package store. InitializeAsync comes first and sets
 * up one shared state; without it the two requests report failure and a load throws. The usual
 * path is then version, manifest, downloader and loads. The two requests run in the background on
 * copies of what they need and report through a completion source, while initialising and loading
 * finish within the call.
 */
#include "platform/packages/AssetPackages.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <unordered_map>

#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/packages/AssetPackageError.h"
#include "platform/packages/HttpGet.h"
#include "platform/packages/ModelAsset.h"
#include "platform/packages/PackageStore.h"
#include "platform/tasks/BackgroundWork.h"
#include "platform/tasks/CompletionSource.h"

namespace platform {
namespace {

constexpr std::string_view kAssetsPrefix = "Assets/";
constexpr const char* kVersionFile = "PackageVersion.txt";
// Size limits handed to the two requests: 64 bytes for the version text and 8,388,608 bytes for a
// manifest.
constexpr size_t kMaxVersionBytes = 64;
constexpr size_t kMaxManifestBytes = 8u * 1024 * 1024;

// InitializeAsync fills these together. Background jobs get their hosts and store as captured
// copies and do not touch this state, which has no lock; keep it that way when adding a job.
struct PackagesState {
    bool initialized = false;
    HostPlayModeParameters parameters;
    std::shared_ptr<PackageStore> store;
    std::filesystem::path shippedFolder;
    std::filesystem::path cacheFolder;
    std::unordered_map<std::string, AssetHandle> loaded;
};

PackagesState& State() {
    static PackagesState state;
    return state;
}

using Hosts = PackageDownloader::Hosts;

// Either primary is set or error says why not, so callers test primary before they use the hosts.
// A fallback address that does not parse is dropped without an error, and the primary is then used
// alone.
Hosts MakeHosts() {
    const HostPlayModeParameters& p = State().parameters;
    Hosts hosts;
    if (p.defaultHostServer.empty()) {
        hosts.error = "no update server is set";
        return hosts;
    }
    std::string error;
    hosts.primary = HttpAddress::Parse(p.defaultHostServer, &error);
    if (!hosts.primary) {
        hosts.error = "the update server address is unusable: " + error;
        return hosts;
    }
    if (!p.fallbackHostServer.empty()) hosts.fallback = HttpAddress::Parse(p.fallbackHostServer);
    return hosts;
}

bool SameHost(const HttpAddress& a, const HttpAddress& b) {
    return a.origin == b.origin && a.basePath == b.basePath;
}

// The default host, then the fallback host when it is another one, within one time-out.
HttpReply GetFromHosts(const Hosts& hosts, const std::string& path,
                       std::chrono::milliseconds timeout, size_t maxBytes) {
    using Clock = std::chrono::steady_clock;
    // The time limit covers both attempts. With 10 seconds allowed and a first host that fails
    // after 4, the fallback gets about 6; with nothing left, the first host's failure is returned.
    const Clock::time_point deadline = Clock::now() + timeout;
    // The primary host is dereferenced unchecked, so callers must have tested it.
    HttpReply reply = HttpGetNow(*hosts.primary, path, timeout, maxBytes);
    if (reply.ok || !hosts.fallback || SameHost(*hosts.primary, *hosts.fallback)) return reply;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return reply;
    return HttpGetNow(*hosts.fallback, path, left, maxBytes);
}

std::chrono::milliseconds ToMilliseconds(float seconds) {
    // Written as a negated comparison so that NaN is caught along with zero and negative values;
    // all of them become 1 millisecond. A normal value such as 2.5 gives 2500.
    if (!(seconds > 0.0f)) seconds = 0.001f;
    return std::chrono::milliseconds(static_cast<int64_t>(static_cast<double>(seconds) * 1000.0));
}

// Surrounding white space is allowed, but the rest must be one whole decimal number: "42" with a
// line break gives 42, while "42a", an empty text and 2147483648, which overflows, give none. A
// minus sign is accepted, a plus sign is not.
std::optional<int32_t> ParseVersion(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    int32_t version = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), version);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return version;
}

// "UI/Equip/eq_x" gives "eq_x"; a location without a slash is returned whole.
std::string LastSegment(std::string_view location) {
    size_t slash = location.rfind('/');
    return std::string(slash == std::string_view::npos ? location : location.substr(slash + 1));
}

// Models are made straight from the bytes; the other types are decoded as PNG first. An unreadable
// image gives an empty handle, which LoadAssetSync does not store.
AssetHandle Build(std::string_view location, const PackageStore::Found& found) {
    if (found.entry.type == PackageAssetType::Model) {
        return {PackageAssetType::Model, ModelAsset::Create(std::string(location), found.bytes)};
    }
    auto texture = Texture::FromPng(std::string(location), found.file, found.bytes);
    if (!texture) {
        Log::Warning("asset packages: '" + std::string(location) + "' is not a readable PNG");
        return {};
    }
    if (found.entry.type == PackageAssetType::Texture) return {PackageAssetType::Texture, texture};
    float w = static_cast<float>(texture->Width());
    float h = static_cast<float>(texture->Height());
    // The sprite covers the whole texture with its pivot in the middle: a 64 by 32 image gets the
    // pivot (32, 16).
    auto sprite = Sprite::Create(texture, Rect(0, 0, w, h), Vector2(w * 0.5f, h * 0.5f), {},
                                 LastSegment(location));
    return {PackageAssetType::Sprite, sprite};
}

}  // namespace

Operation<PackageOperationResult> AssetPackages::InitializeAsync(
    const HostPlayModeParameters& parameters) {
    CompletionSource<PackageOperationResult> source;
    auto fail = [&](std::string error) {
        source.SetResult(PackageOperationResult{false, std::move(error)});
        return source.GetOperation();
    };
    // All checks come before the shared state is touched, so a refused call leaves an earlier
    // initialisation working.
    if (parameters.decryptPackages) return fail("encrypted packages are not supported");
    std::string_view root = parameters.locationRoot;
    // The prefix test must stay first: it proves the root is long enough for the second substr,
    // which throws when its start lies past the end.
    if (root.substr(0, kAssetsPrefix.size()) != kAssetsPrefix ||
        !Resources::IsSafePath(root.substr(kAssetsPrefix.size()))) {
        return fail("the location root must be a folder below Assets/");
    }
    PackagesState& s = State();
    s.parameters = parameters;
    // The prefix is replaced by the real asset folder, so "Assets/Packs" becomes "Packs" below the
    // asset root.
    s.shippedFolder = Paths::AssetRoot() / std::string(root.substr(kAssetsPrefix.size()));
    s.cacheFolder = Paths::DataDir() / "PackageCache";
    // Each initialisation makes a new store. Jobs and downloaders started earlier share ownership
    // of the old one and go on using that.
    s.store = std::make_shared<PackageStore>(s.shippedFolder, s.cacheFolder,
                                             parameters.lowerCaseLocations, parameters.verifyLevel);
    s.store->Open(parameters.clearCacheWhenDirty);
    // Objects built from the previous store must not be served for the new one.
    s.loaded.clear();
    s.initialized = true;
    source.SetResult(PackageOperationResult{true, {}});
    return source.GetOperation();
}

bool AssetPackages::IsInitialized() {
    return State().initialized;
}

Operation<PackageVersionResult> AssetPackages::RequestPackageVersionAsync(float timeoutSeconds) {
    CompletionSource<PackageVersionResult> source;
    const std::string what = "Failed to request the package version: ";
    if (!State().initialized) {
        source.SetResult(
            PackageVersionResult{false, 0, what + "the asset packages are not initialised"});
        return source.GetOperation();
    }
    Hosts hosts = MakeHosts();
    if (!hosts.primary) {
        source.SetResult(PackageVersionResult{false, 0, what + hosts.error});
        return source.GetOperation();
    }
    // The hosts are captured by value, so a later InitializeAsync does not change a request that
    // is already running. Every path through the job sets a result, without which the operation
    // would stay pending.
    BackgroundWork::Run([source, hosts, what, timeout = ToMilliseconds(timeoutSeconds)]() mutable {
        HttpReply reply = GetFromHosts(hosts, kVersionFile, timeout, kMaxVersionBytes);
        if (!reply.ok) {
            source.SetResult(PackageVersionResult{false, 0, what + reply.error});
            return;
        }
        auto version = ParseVersion(reply.body);
        if (!version) {
            source.SetResult(
                PackageVersionResult{false, 0, what + "the reply is not a 32-bit integer"});
            return;
        }
        source.SetResult(PackageVersionResult{true, *version, {}});
    });
    return source.GetOperation();
}

Operation<PackageOperationResult> AssetPackages::UpdatePackageManifestAsync(int32_t version,
                                                                            float timeoutSeconds) {
    CompletionSource<PackageOperationResult> source;
    const std::string what =
        "Failed to update the package manifest to version " + std::to_string(version) + ": ";
    if (!State().initialized) {
        source.SetResult(
            PackageOperationResult{false, what + "the asset packages are not initialised"});
        return source.GetOperation();
    }
    Hosts hosts = MakeHosts();
    if (!hosts.primary) {
        source.SetResult(PackageOperationResult{false, what + hosts.error});
        return source.GetOperation();
    }
    // The store is captured as a shared pointer at the time of the call. If the packages are
    // initialised again meanwhile, the manifest goes to the old store and the new one is
    // unaffected.
    BackgroundWork::Run([source, hosts, what, version, store = State().store,
                         timeout = ToMilliseconds(timeoutSeconds)]() mutable {
        std::string path = "PackageManifest_" + std::to_string(version) + ".json";
        HttpReply reply = GetFromHosts(hosts, path, timeout, kMaxManifestBytes);
        if (!reply.ok) {
            source.SetResult(PackageOperationResult{false, what + reply.error});
            return;
        }
        std::string error;
        // Parsing takes the store's own lower-case setting, so that the manifest's locations
        // follow the same rule as the keys looked up later.
        auto manifest = PackageManifest::Parse(reply.body, store->LowerCaseLocations(), &error);
        if (!manifest) {
            source.SetResult(PackageOperationResult{false, what + error});
            return;
        }
        // The version inside the file must match the one in its name; a server that answers with
        // another manifest is refused.
        if (manifest->version != version) {
            source.SetResult(PackageOperationResult{
                false, what + "the server sent version " + std::to_string(manifest->version)});
            return;
        }
        // Accepting is the last step, so a failed download, parse or version check leaves the
        // store's current manifest in place.
        store->AcceptManifest(std::move(*manifest));
        source.SetResult(PackageOperationResult{true, {}});
    });
    return source.GetOperation();
}

// The file list is fixed at this call, so create the downloader after the manifest update has
// finished. Before initialisation, or with no accepted manifest, the list is empty.
std::unique_ptr<PackageDownloader> AssetPackages::CreateResourceDownloader(int maxConcurrent,
                                                                           int retries) {
    PackagesState& s = State();
    std::vector<PackageEntry> files;
    if (s.initialized) {
        if (auto manifest = s.store->AcceptedManifest()) {
            for (const PackageEntry& e : manifest->entries) {
                // An entry with a problem is listed without asking the store about it, so that the
                // downloader receives it too.
                if (!e.problem.empty() || !s.store->HasLocally(e)) files.push_back(e);
            }
        }
    }
    return std::make_unique<PackageDownloader>(s.store, MakeHosts(), std::move(files),
                                               maxConcurrent, retries);
}

// Throws before initialisation; other failures give an empty handle. Each key holds one built
// object, which later calls share until the packages are initialised again or reset, even if a
// newer manifest is accepted in between.
AssetHandle AssetPackages::LoadAssetSync(std::string_view location, PackageAssetType type) {
    PackagesState& s = State();
    if (!s.initialized) throw AssetPackageError("the asset packages are not initialised");
    std::string key = PackageManifest::KeyOf(location, s.parameters.lowerCaseLocations);
    auto it = s.loaded.find(key);
    if (it == s.loaded.end()) {
        auto found = s.store->Read(key);
        // Failures are not remembered, so a location that is missing now can load once its file
        // has been downloaded.
        if (!found) return {};
        AssetHandle handle = Build(location, *found);
        if (!handle.HasAsset()) return {};
        it = s.loaded.emplace(key, std::move(handle)).first;
    }
    // The manifest entry decides the type, not the caller. Asking for a texture where the entry is
    // a sprite still builds and stores the sprite, but returns an empty handle.
    if (it->second.Type() != type) return {};
    return it->second;
}

// Both folder paths are empty until an initialisation has succeeded.
std::filesystem::path AssetPackages::ShippedFolder() {
    return State().shippedFolder;
}
std::filesystem::path AssetPackages::CacheFolder() {
    return State().cacheFolder;
}

// Replacing the whole state also drops the store and the loaded objects, so a test must initialise
// again before it loads.
void AssetPackages::ResetForTests() {
    BackgroundWork::ResetForTests();
    State() = PackagesState();
}

}  // namespace platform
