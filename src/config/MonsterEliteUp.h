// The scaling of the monsters of an elite room (table TbMonsterEliteUp, keyed by id); the
// run director's "elite_action" values name these rows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class MonsterEliteUp final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("MonsterEliteUp");

    explicit MonsterEliteUp(const JsonNode& row);
    MonsterEliteUp(std::string id, float hpMultiply, float attackMultiply,
                   float attackSpeedMultiply);

    static std::unique_ptr<MonsterEliteUp> DeserializeMonsterEliteUp(const JsonNode& row) {
        return std::make_unique<MonsterEliteUp>(row);
    }

    const std::string& id() const { return _id; }
    float HpMultiply() const { return _hpMultiply; }
    float AttackMultiply() const { return _attackMultiply; }
    float AttackSpeedMultiply() const { return _attackSpeedMultiply; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _id;
    float _hpMultiply;
    float _attackMultiply;
    float _attackSpeedMultiply;
};

}  // namespace QuarnConfig
