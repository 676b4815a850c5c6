// A float range that a new hero's starting stat is drawn from uniformly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class RNDFloat final : public ConfigRecord {
public:
    // Computed at compile time from the quoted name alone, so changing that string changes the id.
    static constexpr std::int32_t TypeId = ConfigTypeId("RNDFloat");

    explicit RNDFloat(const JsonNode& row);
    // Stores both bounds as given, without comparing them.
    RNDFloat(float min, float max);

    // The caller owns the record; a row that cannot be read leaves by ConfigFormatError, and
    // nothing is returned.
    static std::unique_ptr<RNDFloat> DeserializeRNDFloat(const JsonNode& row) {
        return std::make_unique<RNDFloat>(row);
    }

    float min() const { return _min; }
    float max() const { return _max; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    float _min;
    float _max;
};

}  // namespace QuarnConfig
