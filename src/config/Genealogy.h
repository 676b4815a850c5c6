// A spouse bonus (table TbGenealogy, keyed by id). Loaded and validated; the game reads the
// line-per-record copy instead.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

// Holds its own copies of the texts, so the record doesn't depend on the JSON row once built.
class Genealogy final : public ConfigRecord {
public:
    // Shared by all instances and usable without one; GetTypeId returns the same number through a
    // base reference.
    static constexpr std::int32_t TypeId = ConfigTypeId("Genealogy");

    explicit Genealogy(const JsonNode& row);
    Genealogy(std::int32_t id, std::string name, std::string content, float value);

    // Builds the record on the heap and passes ownership to the caller; if the constructor throws,
    // nothing is leaked.
    static std::unique_ptr<Genealogy> DeserializeGenealogy(const JsonNode& row) {
        return std::make_unique<Genealogy>(row);
    }

    std::int32_t id() const { return _id; }
    const std::string& name() const { return _name; }
    const std::string& content() const { return _content; }
    float value() const { return _value; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::int32_t _id;
    std::string _name;
    std::string _content;
    float _value;
};

}  // namespace QuarnConfig
