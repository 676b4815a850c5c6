// Small, complete rows of the configuration tables for tests, and a loader that serves table
// files from memory (every file not given is an empty table).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/JsonNode.h"
#include "config/ParseJson.h"
#include "config/Tables.h"

namespace TestRows {

// The id is pasted in as it is, so a caller who needs quotes or backslashes must escape them
// first. Every key the reader requires has to be here, since a missing one is refused. Some tests
// search the result for the exact text of des and of the quoted id, spaces included, so the
// spelling matters.
inline std::string Skill(const std::string& id, bool usePoint = false, int slotPoint = 0) {
    return R"({"id": ")" + id +
           R"(", "group_skill": [], "des": "d", "is_passive": 0, "cooldown": 0,
        "passive_lifetime": 0, "passive_lifecount": 0, "rare": 0, "use_point": )" +
           (usePoint ? "true" : "false") + R"(, "slot_point": )" + std::to_string(slotPoint) +
           R"(, "slot_weight": 10, "trigger": [], "effect": []})";
}

inline std::string CardCompose(int id, const std::string& result,
                               const std::vector<std::string>& cards) {
    std::string list;
    // An entry always adds at least its two quotes, so an empty list means that this is the first
    // card, even if a card's name is empty.
    for (const std::string& card : cards)
        list += (list.empty() ? "\"" : ", \"") + card + "\"";
    return R"({"id": )" + std::to_string(id) + R"(, "result": ")" + result + R"(", "cards": [)" +
           list + "]}";
}

inline std::string Monster(const std::string& id) {
    return R"({"id": ")" + id +
           R"(", "name": "m", "melee": 0, "raceType": 0, "raceSkillId": 0, "skillId": 0,
        "size": 1})";
}

inline std::string Store(int id) {
    return R"({"id": )" + std::to_string(id) +
           R"(, "name": "n", "price": 1, "recover": 0.2, "isHp": true})";
}

// The argument fills Layer, the key of this table; the other values are fixed.
inline std::string Level(int layer) {
    return R"({"Layer": )" + std::to_string(layer) +
           R"(, "Hp": 1, "Attack": 1, "AttackSpeed": 1, "ShopId": "", "LootGoldMin": 0,
        "LootGoldMax": 1, "LootItems": []})";
}

inline std::string ItemType(const std::string& key, int id) {
    return R"({"key": ")" + key + R"(", "id": )" + std::to_string(id) + R"(, "name": "n"})";
}

// Each value is keyed by its position, counted from 0: the values x and y give [{"key": 0,
// "value": "x"}, {"key": 1, "value": "y"}].
inline std::string AgentAction(const std::string& id, const std::vector<std::string>& values) {
    std::string list;
    for (std::size_t i = 0; i < values.size(); ++i) {
        list += (i == 0 ? "" : ", ") + std::string(R"({"key": )") + std::to_string(i) +
                R"(, "value": ")" + values[i] + "\"}";
    }
    return R"({"id": ")" + id + R"(", "table_name": "t", "action_values": [)" + list + "]}";
}

// The last three arguments go into the nested slot_point object, so the text ends with two braces,
// one for that object and one for the row.
inline std::string Rarity(int id, int weight, int key, int point) {
    return R"({"id": )" + std::to_string(id) + R"(, "slot_point": {"weight": )" +
           std::to_string(weight) + R"(, "key": )" + std::to_string(key) + R"(, "point": )" +
           std::to_string(point) + "}}";
}

inline std::string GenerateMonster(const std::string& id, int type) {
    return R"({"id": ")" + id + R"(", "type": )" + std::to_string(type) +
           R"(, "weight": 1, "HpMultiply": 1, "AttackMultiply": 1, "AttackSpeedMultiply": 1,
        "meleeNumber": 1, "remotelyNumber": 0, "LootItems": []})";
}

inline std::string Bless(const std::string& id) {
    return R"({"id": ")" + id +
           R"(", "rare": 0, "ui_info": {"name": "n", "des": "d", "icon_path": "i"},
        "skill": [], "story": "s"})";
}

// Rows are joined as plain text and not checked, so a test can pass in a damaged one. No rows give
// "[]".
inline std::string Array(const std::vector<std::string>& rows) {
    std::string text = "[";
    for (std::size_t i = 0; i < rows.size(); ++i)
        text += (i == 0 ? "" : ",\n") + rows[i];
    return text + "]";
}

// Serves the given files by name; any other file is an empty table. Records every name asked.
struct Loader {
    // Keyed by the name the table set asks for, in lower case and without an extension. A key that
    // matches no table is never asked for, and that table simply stays empty.
    std::map<std::string, std::string> files;
    // Not owned, and null when nothing is to be recorded. The list must live as long as the loader
    // may be called.
    std::vector<std::string>* asked = nullptr;

    QuarnConfig::JsonNode operator()(const std::string& fileName) const {
        // The name is recorded before the text is parsed, so a file that fails to parse still
        // counts as asked for. The call is const, yet it can record because the list lies outside
        // the loader.
        if (asked != nullptr)
            asked->push_back(fileName);
        auto it = files.find(fileName);
        return QuarnConfig::ParseJson(it == files.end() ? "[]" : it->second);
    }
};

}  // namespace TestRows
