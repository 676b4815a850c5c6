// One weighted rarity of new cards (table TbCardRarity, keyed by id).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"
#include "config/PointWeight.h"

namespace QuarnConfig {

// Both fields are set by the constructors, and the accessors are const, so callers read a record
// without changing it.
class CardRarity final : public ConfigRecord {
public:
    // Derived from the type's name in a constant expression; GetTypeId returns it too, so a record
    // held as a ConfigRecord can still be told apart by type.
    static constexpr std::int32_t TypeId = ConfigTypeId("CardRarity");

    explicit CardRarity(const JsonNode& row);
    CardRarity(std::int32_t id, PointWeight slotPoint);

    static std::unique_ptr<CardRarity> DeserializeCardRarity(const JsonNode& row) {
        return std::make_unique<CardRarity>(row);
    }

    std::int32_t id() const { return _id; }
    // The reference points into this record and must not outlive it.
    const PointWeight& slot_point() const { return _slotPoint; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::int32_t _id;
    PointWeight _slotPoint;
};

}  // namespace QuarnConfig
