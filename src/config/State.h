// A state (table TbState, keyed by id). The table is loaded and validated; nothing reads it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class State final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("State");

    explicit State(const JsonNode& row);
    State(std::string id, std::string img, std::int32_t maxLayer);

    static std::unique_ptr<State> DeserializeState(const JsonNode& row) {
        return std::make_unique<State>(row);
    }

    const std::string& id() const { return _id; }
    const std::string& img() const { return _img; }
    std::int32_t max_layer() const { return _maxLayer; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _id;
    std::string _img;
    std::int32_t _maxLayer;
};

}  // namespace QuarnConfig
