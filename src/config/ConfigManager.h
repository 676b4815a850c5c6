// The line-per-record configuration store: one text resource per record type,
// "TextAsset/Config/" + the type's name (CfgSkill, CfgGift, ...), one record per line written
// as id "=" JSON. Records are decoded on their first request and then kept.
//
// Contract:
// - A type's table is read on its first request. The text is split at every line feed and empty
//   pieces are dropped; the id is the text before the first "=", the JSON the text after it,
//   neither trimmed (a carriage return before the line feed stays at the end of the JSON). A
//   missing resource, or a non-empty line without "=", fails the request with
//   ConfigResourceError and stores nothing, so the next request reads the resource again. A
//   repeated id logs the warning "配置存在相同的id id:<id> tableName:<type>" and the first record
//   wins.
// - GetCfg gives the record of an id (an integer id is looked up as its decimal text) or null.
//   A missing id logs "没有找到配置数据: <type>  <id>" when isTips is set. A record that does not
//   decode gives null and logs the failure (error) and its JSON (info) on every request; it is
//   decoded again next time. Decoded records are shared: the same object comes back every time.
// - GetCfgGroup lists the records that decode, in file order; GetCfgCount<T>() counts the ids,
//   decoded or not, while the predicate form counts records that decode and pass. RandomCfg
//   picks uniformly among the records that decode; with none it raises std::out_of_range.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/CfgBase.h"
#include "config/CfgType.h"
#include "platform/base/Random.h"

class ConfigManager {
public:
    // One record of a table: its JSON until it has decoded, then the decoded record.
    class ConfigInfo {
    public:
        explicit ConfigInfo(std::string recordJson) : json(std::move(recordJson)) {}

        // The record, decoding it first when needed; null (after logging) when it fails.
        const CfgBase* GetCfg(const CfgType& type);

        std::optional<std::string> json;
        std::unique_ptr<CfgBase> cfg;
    };

    template <typename T>
    static const T* GetCfg(std::int32_t id, bool isTips) {
        return GetCfg<T>(std::to_string(id), isTips);
    }
    template <typename T>
    static const T* GetCfg(std::string_view id, bool isTips) {
        return dynamic_cast<const T*>(GetCfg(id, CfgTypeOf<T>(), isTips));
    }
    static const CfgBase* GetCfg(std::string_view id, const CfgType& type, bool isTips);

    template <typename T>
    static std::vector<const T*> GetCfgGroup() {
        return GetCfgGroup<T>([](const T&) { return true; });
    }
    template <typename T>
    static std::vector<const T*> GetCfgGroup(const std::function<bool(const T&)>& condition) {
        std::vector<const T*> list;
        GetCfgGroup(
            [&](const CfgBase* record) {
                const T* typed = dynamic_cast<const T*>(record);
                if (typed != nullptr && condition(*typed))
                    list.push_back(typed);
            },
            CfgTypeOf<T>());
        return list;
    }

    template <typename T>
    static std::int32_t GetCfgCount() {
        return GetCfgCount(CfgTypeOf<T>());
    }
    template <typename T>
    static std::int32_t GetCfgCount(const std::function<bool(const T&)>& condition) {
        return static_cast<std::int32_t>(GetCfgGroup<T>(condition).size());
    }

    // Calls onAddList once per id, in file order, with the record or null when it does not
    // decode. An empty onAddList loads nothing.
    static void GetCfgGroup(const std::function<void(const CfgBase*)>& onAddList,
                            const CfgType& type);
    static std::int32_t GetCfgCount(const CfgType& type);

    template <typename T>
    static const T& RandomCfg() {
        std::vector<const T*> list = GetCfgGroup<T>();
        if (list.empty()) {
            throw std::out_of_range("RandomCfg: " + std::string(T::TypeName) +
                                    " has no record that decodes");
        }
        return *list[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<std::int32_t>(list.size())))];
    }

    // Every id of the type's table in file order, with its record or null when it does not
    // decode (the content check names the failing ids).
    static void ForEachCfg(const CfgType& type,
                           const std::function<void(const std::string& id, const CfgBase*)>& visit);

    // A line whose id an earlier line of the same file already has (its record is not kept).
    struct RepeatedId {
        std::string id;
        std::size_t line = 0;       // the repeated line, counting from 1
        std::size_t firstLine = 0;  // the line whose record is kept
    };
    // The repeated ids of the type's table, in file order (the content check reports each).
    static std::vector<RepeatedId> RepeatedIds(const CfgType& type);

    static void ResetForTests();

private:
    class Table;
    struct TableDic;
    static TableDic& CfgTableDic();
    static Table& TryGetTable(std::string_view tableName);
    static void CacheTable(Table& table, std::string_view tableName);
};
