// A weighted rarity of new cards: a card rolled by weight among all of these gets the
// rarity `key` and the slot points `point`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"
#include "config/WeightItem.h"

namespace QuarnConfig {

class PointWeight final : public WeightItem {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("PointWeight");

    explicit PointWeight(const JsonNode& row);
    PointWeight(std::int32_t weight, std::int32_t key, std::int32_t point);

    static std::unique_ptr<PointWeight> DeserializePointWeight(const JsonNode& row) {
        return std::make_unique<PointWeight>(row);
    }

    // The rarity given to the card
    std::int32_t key() const { return _key; }
    // The card's slot points for that rarity
    std::int32_t point() const { return _point; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::int32_t _key;
    std::int32_t _point;
};

}  // namespace QuarnConfig
