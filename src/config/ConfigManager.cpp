/*
 * Loads line-per-record files into one table per record type and decodes each record when it is
 * first asked for. Every request goes through TryGetTable, which fills a missing table with
 * CacheTable, and then through ConfigInfo::GetCfg, which swaps the JSON for the decoded record.
 * The tables live in one process-wide dictionary and do not change once loaded, so pointers to
 * records hold until ResetForTests.
 */
#include "config/ConfigManager.h"

#include <exception>
#include <unordered_map>
#include <utility>

#include "config/ConfigResourceError.h"
#include "config/ParseJson.h"
#include "config/Table.h"
#include "platform/assets/Resources.h"
#include "platform/base/JsonValueText.h"
#include "platform/base/Log.h"

namespace {

constexpr std::string_view kRecordPath = "TextAsset/Config/";

}  // namespace

// The records of one type, in file order, found by id.
class ConfigManager::Table {
public:
    bool Contains(std::string_view id) const { return _index.find(id) != _index.end(); }

    // The pointer leads into the _records vector, so a later Add could invalidate it; the table is
    // filled completely before anyone can search it.
    ConfigInfo* Find(std::string_view id) {
        auto it = _index.find(id);
        return it == _index.end() ? nullptr : &_records[it->second].second;
    }

    // The id must not be in the table yet. The index entry is made first because _records.size()
    // is then exactly the position the new record will take, and because the id is moved away on
    // the next step.
    void Add(std::string id, std::string json, std::size_t line) {
        _index.emplace(id, _records.size());
        _records.emplace_back(std::move(id), ConfigInfo(std::move(json)));
        _lines.push_back(line);
    }

    // The id must already be in the table, since the result of the search is used without a test.
    void AddRepeat(std::string id, std::size_t line) {
        const std::size_t first = _lines[_index.find(id)->second];
        _repeats.push_back({std::move(id), line, first});
    }
    const std::vector<RepeatedId>& Repeats() const { return _repeats; }

    std::vector<std::pair<std::string, ConfigInfo>>& Records() { return _records; }
    std::size_t Size() const { return _records.size(); }

private:
    std::vector<std::pair<std::string, ConfigInfo>> _records;
    std::vector<std::size_t> _lines;  // the line of each record
    std::vector<RepeatedId> _repeats;
    // Compares without conversion, so a string_view is looked up without building a std::string.
    std::unordered_map<std::string, std::size_t, QuarnConfig::TableKeyHash, std::equal_to<>> _index;
};

// Table name to table, each created on the first request of its type.
struct ConfigManager::TableDic {
    std::unordered_map<std::string, std::unique_ptr<Table>, QuarnConfig::TableKeyHash,
                       std::equal_to<>>
        tables;
};

ConfigManager::TableDic& ConfigManager::CfgTableDic() {
    static TableDic dic;
    return dic;
}

const CfgBase* ConfigManager::ConfigInfo::GetCfg(const CfgType& type) {
    if (cfg != nullptr)
        return cfg.get();
    if (!json)
        return nullptr;
    try {
        // The JSON is dropped only after decoding succeeds. If decoding throws, cfg stays null and
        // json stays filled, which the log line below and the next attempt both rely on.
        cfg = type.decode(QuarnConfig::ParseJson(*json));
        json.reset();
        return cfg.get();
    } catch (const std::exception& e) {
        platform::Log::Error("ConfigManager: a " + std::string(type.name) +
                             " record does not decode: " + QuarnConfig::ParseErrorText(e));
        platform::Log::Info(platform::JsonValueText::Cut(*json));
        return nullptr;
    }
}

ConfigManager::Table& ConfigManager::TryGetTable(std::string_view tableName) {
    auto& tables = CfgTableDic().tables;
    auto it = tables.find(tableName);
    if (it != tables.end())
        return *it->second;
    // The table is filled before it enters the dictionary, so an exception from CacheTable leaves
    // no half-read table behind. The returned reference stays good while other types are loaded.
    auto table = std::make_unique<Table>();
    CacheTable(*table, tableName);
    return *tables.emplace(std::string(tableName), std::move(table)).first->second;
}

void ConfigManager::CacheTable(Table& table, std::string_view tableName) {
    const std::string path = std::string(kRecordPath) + std::string(tableName);
    std::optional<std::string> text = platform::Resources::LoadText(path);
    if (!text)
        throw ConfigResourceError(path + ": the record file is missing");
    const std::string_view all = *text;
    std::size_t start = 0;
    std::size_t lineNumber = 0;
    // A text ending in a line feed makes one last pass with an empty line, which is skipped;
    // otherwise the last pass sets start to size plus one and ends the loop.
    while (start <= all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        // Counted before empty lines are skipped, so that the number matches the line in the file.
        ++lineNumber;
        std::string_view line = all.substr(start, end - start);
        start = end + 1;
        if (line.empty())
            continue;
        // Only the first "=" separates, so the JSON may hold more of them: a={"x":"b=c"} has the
        // id "a".
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            throw ConfigResourceError(path + ": line " + std::to_string(lineNumber) +
                                      " is not id=json");
        }
        std::string id(line.substr(0, eq));
        if (table.Contains(id)) {
            platform::Log::Warning("配置存在相同的id id:" + platform::JsonValueText::Cut(id) +
                                   " tableName:" + std::string(tableName));
            table.AddRepeat(std::move(id), lineNumber);
            continue;
        }
        table.Add(std::move(id), std::string(line.substr(eq + 1)), lineNumber);
    }
}

const CfgBase* ConfigManager::GetCfg(std::string_view id, const CfgType& type, bool isTips) {
    Table& table = TryGetTable(type.name);
    // A record that is found but does not decode returns null from here, so the isTips warning
    // concerns missing ids alone.
    if (ConfigInfo* info = table.Find(id))
        return info->GetCfg(type);
    if (isTips) {
        platform::Log::Warning("没有找到配置数据: " + std::string(type.name) + "  " +
                               std::string(id));
    }
    return nullptr;
}

// The callback also receives null for records that fail to decode and must test for it. It may
// request other types while the loop runs, but must not reset the store.
void ConfigManager::GetCfgGroup(const std::function<void(const CfgBase*)>& onAddList,
                                const CfgType& type) {
    if (!onAddList)
        return;
    for (auto& [id, info] : TryGetTable(type.name).Records())
        onAddList(info.GetCfg(type));
}

// Loads the table when needed but decodes nothing; repeated ids do not count.
std::int32_t ConfigManager::GetCfgCount(const CfgType& type) {
    return static_cast<std::int32_t>(TryGetTable(type.name).Size());
}

std::vector<ConfigManager::RepeatedId> ConfigManager::RepeatedIds(const CfgType& type) {
    return TryGetTable(type.name).Repeats();
}

// Unlike GetCfgGroup, this does not test for an empty function, so visit must be callable.
void ConfigManager::ForEachCfg(
    const CfgType& type, const std::function<void(const std::string&, const CfgBase*)>& visit) {
    for (auto& [id, info] : TryGetTable(type.name).Records())
        visit(id, info.GetCfg(type));
}

// Destroys the decoded records too, so pointers handed out earlier must no longer be used.
void ConfigManager::ResetForTests() {
    CfgTableDic().tables.clear();
}
