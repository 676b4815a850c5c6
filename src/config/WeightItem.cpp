/*
 * Reads the shared weight and chooses which concrete item a row becomes. The chosen class then
 * parses the same whole row, "$type" included.
 */
#include "config/WeightItem.h"

#include <string>
#include <utility>

#include "config/ConfigFormatError.h"
#include "config/LootItem.h"
#include "config/PointWeight.h"
#include "config/RowReader.h"

namespace QuarnConfig {

WeightItem::WeightItem(const JsonNode& row) : _weight(RowReader::Int(row, "weight")) {}

std::unique_ptr<WeightItem> WeightItem::DeserializeWeightItem(const JsonNode& row) {
    constexpr const char* kExpected = "\"LootItem\" or \"PointWeight\"";
    const JsonNode* type = RowReader::Find(row, "$type");
    if (type == nullptr) {
        throw ConfigFormatError("$type", std::string("missing, expected ") + kExpected);
    }
    // get_ref to a string throws the JSON library's own error on other kinds, so the kind is
    // checked first.
    if (type->is_string()) {
        const auto& name = type->get_ref<const std::string&>();
        if (name == "LootItem")
            return LootItem::DeserializeLootItem(row);
        if (name == "PointWeight")
            return PointWeight::DeserializePointWeight(row);
    }
    std::string problem = std::string("expected ") + kExpected + ", found ";
    // A string is dumped with its quotes, so "Loot" gives: expected "LootItem" or "PointWeight",
    // found "Loot". Other kinds are named by KindName.
    problem += type->is_string() ? type->dump() : std::string(RowReader::KindName(*type));
    throw ConfigFormatError("$type", std::move(problem));
}

}  // namespace QuarnConfig
