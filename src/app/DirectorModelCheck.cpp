/*
 * Puts one model through three gates, each needing the one before: the store finds its bytes, the
 * entry has the model type, and the reader accepts the bytes. The first gate that fails ends the
 * run, so the list holds one issue at most.
 */
#include "app/DirectorModelCheck.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "platform/agents/PolicyModel.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/packages/PackageManifest.h"
#include "platform/packages/PackageStore.h"
#include "run/CardAgentBrain.h"

namespace fs = std::filesystem;

std::vector<ContentIssue> DirectorModelCheck::Run(std::string* status) {
    std::vector<ContentIssue> issues;
    const fs::path shipped = platform::Paths::AssetRoot() / "GameRes";
    std::error_code ec;
    // This return leaves status untouched, so the caller's string keeps what it held before. A
    // path that cannot be queried also counts as having no manifest.
    if (!fs::exists(shipped / "PackageManifest.json", ec)) return issues;

    const std::string location = CardAgentBrain::kModelLocation;
    // Returns the list as well as filling it, so a failed gate records its reason and leaves Run
    // in one statement.
    auto refuse = [&](const std::string& why) {
        issues.push_back({"GameRes/PackageManifest.json", "asset \"" + location + "\"",
                          "the run director's model does not load (" + why +
                              "): every run would be paced by the random rule"});
        if (status != nullptr) *status = "director model: " + location + " not loaded: " + why;
        return issues;
    };
    // Reads only, as the game's store reads the shipped copy: no cache folder exists there.
    platform::PackageStore store(shipped, shipped / "no-cache", true, platform::VerifyLevel::High);
    // Declared outside the block to outlive the log capture, which ends before the model is read.
    std::optional<platform::PackageStore::Found> found;
    {
        platform::Log::Capture quiet;
        store.Open(false);
        found = store.Read(platform::PackageManifest::KeyOf(location, true));
    }
    if (!found) return refuse("not in the packages, or its file does not match its entry");
    if (found->entry.type != platform::PackageAssetType::Model) return refuse("not of type model");
    std::string reason;
    const std::unique_ptr<platform::PolicyModel> model =
        platform::PolicyModel::Load(found->bytes, &reason);
    if (model == nullptr) return refuse(reason);
    // The model is loaded just to prove that it can be; it is freed on return.
    if (status != nullptr) {
        *status = "director model: " + location + " loaded (" +
                  std::to_string(model->HeadCount()) + " heads, " +
                  std::to_string(found->bytes.size()) + " bytes)";
    }
    return issues;
}
