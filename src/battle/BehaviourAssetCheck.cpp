/*
 * Validates the asset folders, then cross-checks what parsed against the configuration tables.
 * CheckFolder does the work common to both folders: file name to id, file to text, text to the
 * given parser, where the first failing step yields that file's one issue. Run compares the parsed
 * skills with their CfgSkill rows and arguments, goes back from the rows to the assets, and
 * finishes with buffs and abnormal states. Issues gather in one vector in that order. Lookups that
 * throw are caught and add no issue here.
 */
#include "battle/BehaviourAssetCheck.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "battle/AbnormalStateType.h"
#include "battle/BehaviourAssets.h"
#include "battle/EnumNames.h"
#include "battle/SkillArgumentCheck.h"
#include "battle/SkillConfigLogic.h"
#include "config/CfgSkill.h"
#include "config/ConfigManager.h"
#include "platform/base/Paths.h"

namespace {

namespace fs = std::filesystem;

// The JSON files of one asset folder, by name.
std::vector<fs::path> AssetFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code form makes a missing folder an empty result instead of an exception.
    if (!fs::is_directory(folder, ec)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no guaranteed order, so sorting keeps reports repeatable. The order
    // is textual: "10.json" comes before "9.json".
    std::sort(files.begin(), files.end());
    return files;
}

// The whole name must be a non-negative decimal that fits int32_t. "10000" passes; "12a" stops
// early, "-5" has a sign and "3000000000" overflows, so all three give nullopt.
std::optional<int32_t> IdOf(const std::string& name) {
    int32_t id = 0;
    const char* end = name.data() + name.size();
    auto [stop, ec] = std::from_chars(name.data(), end, id);
    if (name.empty() || name.front() == '-' || ec != std::errc() || stop != end) {
        return std::nullopt;
    }
    return id;
}

// Only a failed open gives nullopt. An empty file gives an empty text, which the JSON parser then
// rejects.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fault line "<file>[ <place>][ (<kind>)]: <what>" as an issue that prints the same line.
ContentIssue FaultIssue(const std::string& fault) {
    // Splits at the first ": ", since the message may contain another. "Skill/7.json: the file is
    // not valid JSON" becomes the place "Skill/7.json" and the message after it.
    const size_t split = fault.find(": ");
    if (split == std::string::npos) return {fault, "", "the asset is not created"};
    return {fault.substr(0, split), "", fault.substr(split + 2)};
}

bool HasSkillRow(int32_t id) {
    try {
        return ConfigManager::GetCfg<CfgSkill>(id, false) != nullptr;
    } catch (const std::exception&) {
        // A record file that does not load is the configuration check's to report.
        return true;
    }
}

// Every CfgSkill row; none when the record file does not load (the configuration check's).
std::vector<const CfgSkill*> SkillRows() {
    try {
        return ConfigManager::GetCfgGroup<CfgSkill>();
    } catch (const std::exception&) {
        return {};
    }
}

// Checks one folder; gives the ids of the files that read.
template <typename ParseFn>
std::vector<int32_t> CheckFolder(const std::string& folder, std::vector<ContentIssue>& issues,
                                 ParseFn parse) {
    // An id is added exactly when parse returns an empty fault, in file order. Run depends on this
    // to match ids with the objects its parser collected.
    std::vector<int32_t> ids;
    for (const fs::path& path : AssetFiles(platform::Paths::AssetRoot() / folder)) {
        const std::string name = path.stem().string();
        const std::string file = folder + "/" + path.filename().string();
        const std::optional<int32_t> id = IdOf(name);
        if (!id) {
            issues.push_back({file, "", "the file name is not an id"});
            continue;
        }
        const std::optional<std::string> text = ReadFile(path);
        if (!text) {
            issues.push_back({file, "", "the file cannot be read"});
            continue;
        }
        const std::string fault = parse(*text, file, name);
        if (!fault.empty()) {
            issues.push_back(FaultIssue(fault));
            continue;
        }
        ids.push_back(*id);
    }
    return ids;
}

}  // namespace

std::vector<ContentIssue> BehaviourAssetCheck::Run() {
    std::vector<ContentIssue> issues;
    std::vector<std::unique_ptr<SkillConfigLogic>> logics;
    const std::vector<int32_t> skills =
        CheckFolder("Skill", issues, [&logics](const std::string& text, const std::string& file,
                                               const std::string&) {
            BehaviourAssets::Parsed<SkillConfigLogic> parsed =
                BehaviourAssets::ParseSkill(text, file);
            // Parse sets an asset only when there is no fault, so logics grows in step with the
            // ids CheckFolder returns. With 100 and 300 good and 200 broken, both vectors have two
            // entries and index 1 means skill 300 in each.
            if (parsed.asset) logics.push_back(std::move(parsed.asset));
            return parsed.fault;
        });
    for (size_t i = 0; i < skills.size(); ++i) {
        const int32_t id = skills[i];
        if (!HasSkillRow(id)) {
            issues.push_back({"Skill/" + std::to_string(id) + ".json", "",
                              "the skill has no CfgSkill row"});
            continue;
        }
        const CfgSkill* row = nullptr;
        try {
            row = ConfigManager::GetCfg<CfgSkill>(id, false);
        } catch (const std::exception&) {
            // HasSkillRow answers true when the record file does not load, so the same failure can
            // surface again here and is passed over without an issue.
            continue;
        }
        if (row == nullptr) continue;
        // A row without an argument list counts as having zero arguments.
        const auto count = static_cast<int32_t>(row->args ? row->args->size() : 0);
        for (ContentIssue& issue : SkillArgumentCheck::Check(id, *logics[i], count)) {
            issues.push_back(std::move(issue));
        }
    }
    for (const CfgSkill* row : SkillRows()) {
        // Searches the ids that parsed, not the files that exist. A broken asset that has a row is
        // therefore reported twice: once with its fault and once here.
        if (std::find(skills.begin(), skills.end(), row->id) != skills.end()) continue;
        issues.push_back({"CfgSkill", "id " + std::to_string(row->id),
                          "the skill has no readable asset Skill/" + std::to_string(row->id)});
    }

    // Only the fault matters for buffs; the parsed object is dropped at once.
    CheckFolder("Buffs", issues, [](const std::string& text, const std::string& file,
                                     const std::string& name) {
        return BehaviourAssets::ParseBuff(text, file, name).fault;
    });
    for (const EnumName& state : EnumNames<AbnormalStateType>::Entries()) {
        const fs::path file =
            platform::Paths::AssetRoot() / ("Buffs/" + std::to_string(state.value) + ".json");
        std::error_code ec;
        // Tests existence only, because a buff file that is present but broken already has its
        // issue from CheckFolder.
        if (!fs::is_regular_file(file, ec)) {
            issues.push_back({"Buffs/" + std::to_string(state.value) + ".json", "",
                              "the asset of the abnormal state " + std::string(state.name) +
                                  " is missing"});
        }
    }
    return issues;
}
