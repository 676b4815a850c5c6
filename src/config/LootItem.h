// One weighted candidate of a pick. What the id names (a card, a card package, a skill,
// a wave template, or a number written as text) is for the holding table to decide. Weighted
// picks also build these at run time with the field constructor, LootItem(weight, id).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"
#include "config/WeightItem.h"

namespace QuarnConfig {

class LootItem final : public WeightItem {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("LootItem");

    explicit LootItem(const JsonNode& row);
    LootItem(std::int32_t weight, std::string id);

    static std::unique_ptr<LootItem> DeserializeLootItem(const JsonNode& row) {
        return std::make_unique<LootItem>(row);
    }

    const std::string& id() const { return _id; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _id;
};

}  // namespace QuarnConfig
