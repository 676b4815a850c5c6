// The stat ranges of a new hero of one race (table TbGenerateRole, keyed by id: the race id
// written in decimal).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"
#include "config/RNDFloat.h"

namespace QuarnConfig {

// One range per stat, all held by value, so a record owns its ranges outright.
class GenerateRole final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("GenerateRole");

    explicit GenerateRole(const JsonNode& row);
    GenerateRole(std::string id, RNDFloat hp, RNDFloat attack, RNDFloat attackSpeed,
                 RNDFloat defence, RNDFloat crit, RNDFloat critDamage);

    // Returns a record that the caller alone owns.
    static std::unique_ptr<GenerateRole> DeserializeGenerateRole(const JsonNode& row) {
        return std::make_unique<GenerateRole>(row);
    }

    // The accessors from here on return references into the record, so they are valid only while
    // it lives.
    const std::string& id() const { return _id; }
    const RNDFloat& hp() const { return _hp; }
    const RNDFloat& attack() const { return _attack; }
    const RNDFloat& attack_speed() const { return _attackSpeed; }
    const RNDFloat& defence() const { return _defence; }
    const RNDFloat& crit() const { return _crit; }
    const RNDFloat& crit_damage() const { return _critDamage; }

    // Lets code that holds just a ConfigRecord find out the concrete type, by comparing with
    // TypeId.
    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    // Text, not a number: race 3 has the key "3", and "03" would be a different one.
    std::string _id;
    RNDFloat _hp;
    RNDFloat _attack;
    RNDFloat _attackSpeed;
    RNDFloat _defence;
    RNDFloat _crit;
    RNDFloat _critDamage;
};

}  // namespace QuarnConfig
