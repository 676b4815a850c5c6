// One effect of a skill. The battle engine hands it to each living target found by
// search_target, and the unit acts on type and value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"
#include "config/TypeWithCount.h"

namespace QuarnConfig {

class SkillEffect final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("SkillEffect");

    explicit SkillEffect(const JsonNode& row);
    SkillEffect(std::string type, TypeWithCount searchTarget, std::string value, float lifeTime,
                bool timeStackable, bool resetTimeOnAdd, std::string stateId,
                std::string stateCount, std::int32_t maxLayer);

    static std::unique_ptr<SkillEffect> DeserializeSkillEffect(const JsonNode& row) {
        return std::make_unique<SkillEffect>(row);
    }

    // "trigger_normalattack...", "new_card...", "new_packagecard...", "add,Gold",
    // "add,Pulse", "add,CardDeck", or anything else for the skill's stats effect
    const std::string& type() const { return _type; }
    const TypeWithCount& search_target() const { return _searchTarget; }
    // A card id, a card package id, a number or a stats expression
    const std::string& value() const { return _value; }
    float life_time() const { return _lifeTime; }
    bool time_stackable() const { return _timeStackable; }
    bool reset_time_on_add() const { return _resetTimeOnAdd; }
    const std::string& state_id() const { return _stateId; }
    const std::string& state_count() const { return _stateCount; }
    std::int32_t max_layer() const { return _maxLayer; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _type;
    TypeWithCount _searchTarget;
    std::string _value;
    float _lifeTime;
    bool _timeStackable;
    bool _resetTimeOnAdd;
    std::string _stateId;
    std::string _stateCount;
    std::int32_t _maxLayer;
};

}  // namespace QuarnConfig
