// An action table of the run director (table TbMLAgentAction, keyed by id). Action n takes
// the value at position n, so position 0 ("nothing") is never taken.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"
#include "config/KeyValueIntStr.h"

namespace QuarnConfig {

class MLAgentAction final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("MLAgentAction");

    explicit MLAgentAction(const JsonNode& row);
    MLAgentAction(std::string id, std::string tableName, std::vector<KeyValueIntStr> actionValues);

    static std::unique_ptr<MLAgentAction> DeserializeMLAgentAction(const JsonNode& row) {
        return std::make_unique<MLAgentAction>(row);
    }

    const std::string& id() const { return _id; }
    const std::string& table_name() const { return _tableName; }
    const std::vector<KeyValueIntStr>& action_values() const { return _actionValues; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _id;
    std::string _tableName;
    std::vector<KeyValueIntStr> _actionValues;
};

}  // namespace QuarnConfig
