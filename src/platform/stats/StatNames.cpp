/*
 * Hands out ids in order of first sight, so that an id is also the index of its name in a deque; a
 * map keyed by views into that deque leads from text back to id.
 */
#include "platform/stats/StatNames.h"

#include <deque>
#include <functional>
#include <unordered_map>

namespace platform {

namespace {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct Table {
    // A deque keeps every name where it is, so the map's keys can view them.
    std::deque<std::string> names;
    std::unordered_map<std::string_view, int32_t, TextHash, std::equal_to<>> ids;
};

Table& GetTable() {
    static Table table;
    return table;
}

}  // namespace

int32_t StatNames::Intern(std::string_view name) {
    Table& table = GetTable();
    auto it = table.ids.find(name);
    if (it != table.ids.end())
        return it->second;
    const int32_t id = static_cast<int32_t>(table.names.size());
    table.names.emplace_back(name);
    // The key views the stored copy, not the argument, whose text may not outlive this call.
    table.ids.emplace(table.names.back(), id);
    return id;
}

int32_t StatNames::Find(std::string_view name) {
    const Table& table = GetTable();
    auto it = table.ids.find(name);
    return it == table.ids.end() ? -1 : it->second;
}

const std::string& StatNames::Name(int32_t id) {
    static const std::string kNone;
    const Table& table = GetTable();
    // An id out of range, such as the -1 that Find gives, reads as an empty string.
    if (id < 0 || static_cast<size_t>(id) >= table.names.size())
        return kNone;
    return table.names[static_cast<size_t>(id)];
}

int32_t StatNames::Count() {
    return static_cast<int32_t>(GetTable().names.size());
}

}  // namespace platform
