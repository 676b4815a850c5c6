/*
 * Fills one issue list in two passes. The first loads every stage file found in the folder and
 * reports those that fail; the second takes each pair in kRequired and checks that the stage
 * exists and holds the object. Names from disk and names from the table both go through StagePath,
 * so the issues of both passes name stages in the same form.
 */
#include "app/TutorialStageCheck.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "platform/assets/Resources.h"
#include "platform/base/Paths.h"
#include "platform/ui/TutorialPlayer.h"
#include "platform/ui/TutorialStage.h"

namespace {

namespace fs = std::filesystem;

// One stage and one object it must hold; a stage that needs several objects is repeated, as
// newbie_battle_ui is.
struct RequiredObject {
    const char* stage;
    const char* object;
};

// The stages the game plays and the objects whose focus it points at a node.
constexpr RequiredObject kRequired[] = {
    {"newbie_find_card", "Card"},
    {"newbie_find_cardpackage", "CardPackage"},
    {"newbie_battle_ui", "SayHi"},
    {"newbie_battle_ui", "InfoRect"},
};

std::string StagePath(const std::string& name) {
    return std::string(platform::TutorialPlayer::kStagePathPrefix) + name;
}

// The stage names of every .json file directly under Tutorial/, in name order.
std::vector<std::string> StageNames() {
    std::vector<std::string> names;
    const fs::path folder = platform::Paths::AssetRoot() / "Tutorial";
    // With the error_code overloads a folder that cannot be opened gives an empty list instead of
    // an exception, and a failed increment ends the loop with the names found so far.
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json")
            continue;
        // The stem drops the extension, so "newbie_battle_ui.json" gives the same name that
        // kRequired uses.
        names.push_back(it->path().stem().string());
    }
    // Directory order is unspecified; sorting keeps the issues in the same order on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

// Null stands for both an unreadable file and one that does not parse. The first reason is set
// here, the second is left to the parser.
std::unique_ptr<platform::TutorialStage> Load(const std::string& name, std::string& error) {
    const std::optional<std::string> text = platform::Resources::LoadText(StagePath(name));
    if (!text) {
        error = "the file does not read";
        return nullptr;
    }
    return platform::TutorialStage::Parse(name, *text, &error);
}

}  // namespace

std::vector<ContentIssue> TutorialStageCheck::Run() {
    std::vector<ContentIssue> issues;
    for (const std::string& name : StageNames()) {
        std::string error;
        if (Load(name, error) == nullptr)
            issues.push_back({StagePath(name), "", "the stage does not parse: " + error});
    }
    for (const RequiredObject& required : kRequired) {
        const std::string path = StagePath(required.stage);
        // Asked before loading because Load returns null for an absent stage as well as for a
        // broken one, and only the absent one is to be reported here.
        if (!platform::Resources::Locate(path, platform::ResourceKind::Text)) {
            issues.push_back({path, "", "the stage is missing"});
            continue;
        }
        std::string error;
        std::unique_ptr<platform::TutorialStage> stage = Load(required.stage, error);
        // A stage that does not parse is reported above.
        if (stage != nullptr && stage->GetObject(required.object) == nullptr) {
            issues.push_back(
                {path, "", "the stage has no object \"" + std::string(required.object) + "\""});
        }
    }
    return issues;
}
