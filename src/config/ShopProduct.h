// One product of a battle shop: buying it takes price gold, draws one of items by weight and
// gives it according to type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"
#include "config/LootItem.h"

namespace QuarnConfig {

class ShopProduct final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("ShopProduct");

    explicit ShopProduct(const JsonNode& row);
    ShopProduct(std::string name, std::int32_t price, std::int32_t type,
                std::vector<LootItem> items);

    static std::unique_ptr<ShopProduct> DeserializeShopProduct(const JsonNode& row) {
        return std::make_unique<ShopProduct>(row);
    }

    // The button's text
    const std::string& name() const { return _name; }
    // 0 or less is free
    std::int32_t price() const { return _price; }
    // 0 skill, 1 blessing, 2 equipment, 3 card, 4 card package, 5 HP, 6 pulses, 7 gold,
    // 8 a skill used at once
    std::int32_t type() const { return _type; }
    const std::vector<LootItem>& items() const { return _items; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _name;
    std::int32_t _price;
    std::int32_t _type;
    std::vector<LootItem> _items;
};

}  // namespace QuarnConfig
