// The weight of an entry in a weighted random pick; the abstract base of LootItem and
// PointWeight, whose rows carry "weight" first and then their own fields.
//
// DeserializeWeightItem reads either kind from one object by its "$type" member: exactly
// "LootItem" or "PointWeight"; anything else, or no "$type", throws ConfigFormatError. Table
// fields name their concrete type, so table rows carry no "$type".
#pragma once

#include <cstdint>
#include <memory>

#include "config/ConfigRecord.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class WeightItem : public ConfigRecord {
public:
    static std::unique_ptr<WeightItem> DeserializeWeightItem(const JsonNode& row);

    // Relative weight of the entry.
    std::int32_t weight() const { return _weight; }

protected:
    explicit WeightItem(const JsonNode& row);
    explicit WeightItem(std::int32_t weight) : _weight(weight) {}

private:
    std::int32_t _weight;
};

}  // namespace QuarnConfig
