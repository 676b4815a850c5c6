// A hero attribute (table TbEquipAttributes, keyed by id). Loaded and validated; nothing
// reads it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

// Its fields are set by one of the two constructors, and no method declared here changes them
// afterwards.
class EquipAttributes final : public ConfigRecord {
public:
    // Worked out at compile time from the quoted name, so renaming the class alone would leave the
    // id as it was.
    static constexpr std::int32_t TypeId = ConfigTypeId("EquipAttributes");

    explicit EquipAttributes(const JsonNode& row);
    EquipAttributes(std::int32_t id, bool isInt, std::string name);

    // The caller owns the record; all the reading happens in the row constructor.
    static std::unique_ptr<EquipAttributes> DeserializeEquipAttributes(const JsonNode& row) {
        return std::make_unique<EquipAttributes>(row);
    }

    std::int32_t id() const { return _id; }
    bool isInt() const { return _isInt; }
    const std::string& name() const { return _name; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::int32_t _id;
    bool _isInt;
    std::string _name;
};

}  // namespace QuarnConfig
