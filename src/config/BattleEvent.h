// An event met during a run (table TbBattleEvent, keyed by id). Loaded and validated; the game
// reads the line-per-record copy instead.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class BattleEvent final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("BattleEvent");

    explicit BattleEvent(const JsonNode& row);
    BattleEvent(std::int32_t id, std::string name, std::string des,
                std::vector<std::int32_t> options);

    static std::unique_ptr<BattleEvent> DeserializeBattleEvent(const JsonNode& row) {
        return std::make_unique<BattleEvent>(row);
    }

    std::int32_t id() const { return _id; }
    const std::string& name() const { return _name; }
    const std::string& des() const { return _des; }
    // Option ids in button order
    const std::vector<std::int32_t>& options() const { return _options; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::int32_t _id;
    std::string _name;
    std::string _des;
    std::vector<std::int32_t> _options;
};

}  // namespace QuarnConfig
