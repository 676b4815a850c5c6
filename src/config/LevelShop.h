// A battle shop (table TbLevelShop, keyed by id); the run director's "shop_action" values
// name these rows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"
#include "config/ShopProduct.h"

namespace QuarnConfig {

class LevelShop final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("LevelShop");

    explicit LevelShop(const JsonNode& row);
    LevelShop(std::string id, std::string shopType, std::vector<ShopProduct> product);

    static std::unique_ptr<LevelShop> DeserializeLevelShop(const JsonNode& row) {
        return std::make_unique<LevelShop>(row);
    }

    const std::string& id() const { return _id; }
    const std::string& shopType() const { return _shopType; }
    // In display order; the shop screen shows the first three
    const std::vector<ShopProduct>& product() const { return _product; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _id;
    std::string _shopType;
    std::vector<ShopProduct> _product;
};

}  // namespace QuarnConfig
