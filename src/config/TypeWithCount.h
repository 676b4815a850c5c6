// How a skill effect finds its targets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class TypeWithCount final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("TypeWithCount");

    explicit TypeWithCount(const JsonNode& row);
    TypeWithCount(std::int32_t target, std::string targetState, std::int32_t count);

    static std::unique_ptr<TypeWithCount> DeserializeTypeWithCount(const JsonNode& row) {
        return std::make_unique<TypeWithCount>(row);
    }

    // The scope, a BattleSearchTargetScope value
    std::int32_t target() const { return _target; }
    // The filter, the name of a BattleSearchStateFilter value; parsed by name
    // when the effect is used
    const std::string& target_state() const { return _targetState; }
    // How many targets to take
    std::int32_t count() const { return _count; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::int32_t _target;
    std::string _targetState;
    std::int32_t _count;
};

}  // namespace QuarnConfig
