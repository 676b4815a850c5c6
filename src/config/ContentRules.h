// Internal to the content check (ContentCheck): the content under test, the report the rules
// write to, and the rule groups, one per source file.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "config/CfgBattleEvent.h"
#include "config/CfgBattleEventOption.h"
#include "config/CfgBless.h"
#include "config/CfgEquip.h"
#include "config/CfgGenealogy.h"
#include "config/CfgGenerateName.h"
#include "config/CfgGift.h"
#include "config/CfgSkill.h"
#include "config/CfgStore.h"
#include "config/ContentIssue.h"
#include "config/Tables.h"

namespace ContentRules {

class Report {
public:
    void Add(std::string_view table, std::string row, std::string rule) {
        issues.push_back({std::string(table), std::move(row), std::move(rule)});
    }
    std::vector<ContentIssue> issues;
};

// The decoded records of one line-per-record type, in file order and by id.
template <typename T>
struct CfgSet {
    bool loaded = false;
    std::vector<const T*> list;
    std::unordered_map<std::int32_t, const T*> byId;

    const T* Find(std::int32_t id) const {
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    }
};

struct Content {
    // Null when the table set did not build; the table rules are then skipped.
    const QuarnConfig::Tables* tables = nullptr;
    CfgSet<CfgSkill> skills;
    CfgSet<CfgEquip> equips;
    CfgSet<CfgGift> gifts;
    CfgSet<CfgStore> stores;
    CfgSet<CfgBless> blesses;
    CfgSet<CfgBattleEvent> events;
    CfgSet<CfgBattleEventOption> options;
    CfgSet<CfgGenealogy> genealogy;
    CfgSet<CfgGenerateName> names;
};

inline std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Digits only, at least one.
inline bool IsDecimal(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// A decimal integer with an optional "-", within 32 bits.
inline bool ParseInt(std::string_view text, std::int32_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// A decimal number such as "80" or "12.5".
inline bool IsNumber(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// "row 3 (id "card_x")": the row's place in the table, counted from 1, and its key.
template <typename TableT>
std::string RowOf(const TableT& table, std::size_t index) {
    using Traits = typename TableT::TraitsType;
    return "row " + std::to_string(index + 1) + " (" + std::string(Traits::KeyField) + " " +
           QuarnConfig::TableKeyText(Traits::KeyOf(*table.DataList()[index])) + ")";
}

inline std::string RecordOf(std::int32_t id) {
    return "id " + std::to_string(id);
}

// Each id must name a TbSkill row.
void CheckSkillListOf(const QuarnConfig::Tables& tables, std::string_view table,
                      const std::string& row, const std::vector<std::string>& ids, Report& report);

// Levels, wave templates, monsters, elite power-ups, the run director's tables, battle shops.
void CheckRunTables(const Content& content, Report& report);
// TbSkill, TbBless, TbGene.
void CheckSkillTables(const Content& content, Report& report);
// Cards, recipes, packages, card rarities, TbEquip, hero stats, the unread tables' own ties.
void CheckCardTables(const Content& content, Report& report);
// The line-per-record records among themselves and against the tables.
void CheckRecords(const Content& content, Report& report);
// The command texts of the battle-event options.
void CheckEventCommands(const Content& content, Report& report);

}  // namespace ContentRules
