// The template of an enemy wave (table TbGenerateMonster, keyed by id). Normal waves draw
// one template of type 0 by weight; battle events name elite templates by id.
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

class GenerateMonster final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("GenerateMonster");

    explicit GenerateMonster(const JsonNode& row);
    GenerateMonster(std::string id, std::int32_t type, std::int32_t weight, float hpMultiply,
                    float attackMultiply, float attackSpeedMultiply, std::int32_t meleeNumber,
                    std::int32_t remotelyNumber, std::vector<BattleLootItem> lootItems);

    static std::unique_ptr<GenerateMonster> DeserializeGenerateMonster(const JsonNode& row) {
        return std::make_unique<GenerateMonster>(row);
    }

    const std::string& id() const { return _id; }
    // 0: takes part in the weighted draw; anything else: reached only by id
    std::int32_t type() const { return _type; }
    std::int32_t weight() const { return _weight; }
    // Factor on the level's Hp
    float HpMultiply() const { return _hpMultiply; }
    // Factor on the level's Attack
    float AttackMultiply() const { return _attackMultiply; }
    // Factor on the level's AttackSpeed
    float AttackSpeedMultiply() const { return _attackSpeedMultiply; }
    std::int32_t meleeNumber() const { return _meleeNumber; }
    // Ranged monsters; places beyond the fifth are not made
    std::int32_t remotelyNumber() const { return _remotelyNumber; }
    // Card packages that may drop after the wave is beaten
    const std::vector<BattleLootItem>& LootItems() const { return _lootItems; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _id;
    std::int32_t _type;
    std::int32_t _weight;
    float _hpMultiply;
    float _attackMultiply;
    float _attackSpeedMultiply;
    std::int32_t _meleeNumber;
    std::int32_t _remotelyNumber;
    std::vector<BattleLootItem> _lootItems;
};

}  // namespace QuarnConfig
