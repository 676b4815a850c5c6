// One level of a run (table TbLevel, keyed by Layer): the base strength of its monsters and
// what a won fight there gives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/BattleLootItem.h"
#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class Level final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("Level");

    explicit Level(const JsonNode& row);
    Level(std::int32_t layer, std::int32_t hp, std::int32_t attack, float attackSpeed,
          std::string shopId, std::int32_t lootGoldMin, std::int32_t lootGoldMax,
          std::vector<BattleLootItem> lootItems);

    static std::unique_ptr<Level> DeserializeLevel(const JsonNode& row) {
        return std::make_unique<Level>(row);
    }

    // The level number
    std::int32_t Layer() const { return _layer; }
    std::int32_t Hp() const { return _hp; }
    std::int32_t Attack() const { return _attack; }
    float AttackSpeed() const { return _attackSpeed; }
    const std::string& ShopId() const { return _shopId; }
    // Least gold after a won fight
    std::int32_t LootGoldMin() const { return _lootGoldMin; }
    // Upper bound of that gold, not included
    std::int32_t LootGoldMax() const { return _lootGoldMax; }
    const std::vector<BattleLootItem>& LootItems() const { return _lootItems; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::int32_t _layer;
    std::int32_t _hp;
    std::int32_t _attack;
    float _attackSpeed;
    std::string _shopId;
    std::int32_t _lootGoldMin;
    std::int32_t _lootGoldMax;
    std::vector<BattleLootItem> _lootItems;
};

}  // namespace QuarnConfig
