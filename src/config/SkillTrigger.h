// One trigger of a skill. A passive skill fires on an event when a trigger names it, wins
// its chance and meets its condition; an active skill with triggers is used only if one of them
// wins its chance and meets its condition.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class SkillTrigger final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("SkillTrigger");

    explicit SkillTrigger(const JsonNode& row);
    SkillTrigger(std::string trigger, std::int32_t rate, std::string condition);

    static std::unique_ptr<SkillTrigger> DeserializeSkillTrigger(const JsonNode& row) {
        return std::make_unique<SkillTrigger>(row);
    }

    // The battle-trigger event key ("on_round_start", "on_hit", ...)
    const std::string& trigger() const { return _trigger; }
    // Chance in percent: wins when a random integer from 0 to 99 is below it
    std::int32_t rate() const { return _rate; }
    // Empty: always met; a number: met above 0; else a stats expression met above 0
    const std::string& condition() const { return _condition; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _trigger;
    std::int32_t _rate;
    std::string _condition;
};

}  // namespace QuarnConfig
