// One possible card-package drop after a won fight; each entry is rolled once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class BattleLootItem final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("BattleLootItem");

    explicit BattleLootItem(const JsonNode& row);
    BattleLootItem(std::string id, std::int32_t rate, std::int32_t count);

    static std::unique_ptr<BattleLootItem> DeserializeBattleLootItem(const JsonNode& row) {
        return std::make_unique<BattleLootItem>(row);
    }

    // The card package's id
    const std::string& id() const { return _id; }
    // Chance in percent: drops when a random integer from 0 to 99 is below it
    std::int32_t rate() const { return _rate; }
    // How many of the package drop
    std::int32_t count() const { return _count; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _id;
    std::int32_t _rate;
    std::int32_t _count;
};

}  // namespace QuarnConfig
