// An integer key with a float amount; an equipment attribute (key: the attribute id).
// Not the generic key-value pair of the line-per-record store, which lives outside QuarnConfig.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class KeyValue final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("KeyValue");

    explicit KeyValue(const JsonNode& row);
    KeyValue(std::int32_t key, float value);

    static std::unique_ptr<KeyValue> DeserializeKeyValue(const JsonNode& row) {
        return std::make_unique<KeyValue>(row);
    }

    std::int32_t key() const { return _key; }
    float value() const { return _value; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::int32_t _key;
    float _value;
};

}  // namespace QuarnConfig
