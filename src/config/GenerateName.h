// A pair of given names (table TbGenerateName, keyed by id). Loaded and validated; the game
// reads the line-per-record copy instead.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class GenerateName final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("GenerateName");

    explicit GenerateName(const JsonNode& row);
    GenerateName(std::int32_t id, std::string female, std::string male);

    static std::unique_ptr<GenerateName> DeserializeGenerateName(const JsonNode& row) {
        return std::make_unique<GenerateName>(row);
    }

    std::int32_t id() const { return _id; }
    const std::string& female() const { return _female; }
    const std::string& male() const { return _male; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::int32_t _id;
    std::string _female;
    std::string _male;
};

}  // namespace QuarnConfig
