// An item type (table TbItemType, keyed by key). Loaded and validated; nothing reads it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

// The text key and the integer id are separate values; nothing in this class checks that they
// agree or are unique. Both are set on construction and have no setter.
class ItemType final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("ItemType");

    explicit ItemType(const JsonNode& row);
    ItemType(std::string key, std::int32_t id, std::string name);

    // Each call builds a new record, owned by the caller; the row is only read.
    static std::unique_ptr<ItemType> DeserializeItemType(const JsonNode& row) {
        return std::make_unique<ItemType>(row);
    }

    // Refers into this record, so it is valid only while the record lives.
    const std::string& key() const { return _key; }
    std::int32_t id() const { return _id; }
    const std::string& name() const { return _name; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _key;
    std::int32_t _id;
    std::string _name;
};

}  // namespace QuarnConfig
