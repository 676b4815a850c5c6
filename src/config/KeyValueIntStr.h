// An integer key with a text value; a run-director action value. Readers take the
// value by its position in the list and ignore the key.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class KeyValueIntStr final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("KeyValueIntStr");

    explicit KeyValueIntStr(const JsonNode& row);
    KeyValueIntStr(std::int32_t key, std::string value);

    static std::unique_ptr<KeyValueIntStr> DeserializeKeyValueIntStr(const JsonNode& row) {
        return std::make_unique<KeyValueIntStr>(row);
    }

    std::int32_t key() const { return _key; }
    const std::string& value() const { return _value; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::int32_t _key;
    std::string _value;
};

}  // namespace QuarnConfig
