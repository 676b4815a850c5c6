#include "config/ContentCheck.h"

#include <exception>
#include <memory>
#include <string>

#include "config/ConfigManager.h"
#include "config/ConfigSystem.h"
#include "config/ContentRules.h"
#include "config/QuarnConfigManager.h"
#include "platform/base/JsonValueText.h"

namespace {

using ContentRules::CfgSet;
using ContentRules::Report;

// Decodes every record of T; each line that does not decode, or whose id is not the record's
// own, is an issue. A missing or unreadable file is one issue and leaves the set unloaded.
template <typename T>
void LoadRecords(CfgSet<T>& set, Report& report) {
    try {
        ConfigManager::ForEachCfg(CfgTypeOf<T>(), [&](const std::string& id, const CfgBase* base) {
            const T* record = dynamic_cast<const T*>(base);
            if (record == nullptr) {
                report.Add(T::TypeName, "id " + platform::JsonValueText::Cut(id), "the record's JSON does not decode");
                return;
            }
            if (std::to_string(record->id) != id) {
                report.Add(T::TypeName, "id " + platform::JsonValueText::Cut(id),
                           "the line's id is not the record's id " + std::to_string(record->id));
            }
            set.list.push_back(record);
            set.byId.emplace(record->id, record);
        });
        set.loaded = true;
        // The store keeps the first record of a repeated id, as the game must; the content
        // holds a mistake all the same.
        for (const ConfigManager::RepeatedId& repeat : ConfigManager::RepeatedIds(CfgTypeOf<T>())) {
            report.Add(T::TypeName,
                       "TextAsset/Config/" + std::string(T::TypeName) + " line " +
                           std::to_string(repeat.line) + " (id " +
                           platform::JsonValueText::Cut(repeat.id) + ")",
                       "the id is repeated; the record of line " +
                           std::to_string(repeat.firstLine) + " is the one kept");
        }
    } catch (const std::exception& e) {
        report.Add(T::TypeName, "", e.what());
    }
}

}  // namespace

std::vector<ContentIssue> ContentCheck::Run() {
    Report report;
    ContentRules::Content content;

    // The same build as at start-up: the table set, then the derived indices.
    // A failure after the tables themselves were built (a recipe index that cannot be made)
    // still leaves every table to check.
    auto system = std::make_unique<ConfigSystem>();
    try {
        system->RegisterEvents();
    } catch (const std::exception& e) {
        report.Add("JsonConfig", "", std::string("the tables do not build: ") + e.what());
    }
    if (QuarnConfigManager::GetInst().HasTables()) {
        content.tables = &QuarnConfigManager::GetInst().GetTables();
    }

    LoadRecords(content.skills, report);
    LoadRecords(content.equips, report);
    LoadRecords(content.gifts, report);
    LoadRecords(content.stores, report);
    LoadRecords(content.blesses, report);
    LoadRecords(content.events, report);
    LoadRecords(content.options, report);
    LoadRecords(content.genealogy, report);
    LoadRecords(content.names, report);

    ContentRules::CheckRecords(content, report);
    if (content.tables != nullptr) {
        ContentRules::CheckRunTables(content, report);
        ContentRules::CheckSkillTables(content, report);
        ContentRules::CheckCardTables(content, report);
    }
    ContentRules::CheckEventCommands(content, report);
    return std::move(report.issues);
}
