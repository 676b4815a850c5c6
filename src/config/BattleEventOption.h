// One choice of a run event (table TbBattleEventOption, keyed by id). Loaded and validated;
// the game reads the line-per-record copy instead.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

// Holds its strings by value and offers no setters, so readers can share one record by const
// reference.
class BattleEventOption final : public ConfigRecord {
public:
    // Derived from the name string at compile time, so changing the string changes the id.
    static constexpr std::int32_t TypeId = ConfigTypeId("BattleEventOption");

    explicit BattleEventOption(const JsonNode& row);
    BattleEventOption(std::int32_t id, std::string title, std::string dialogue, std::string des,
                      std::string awards, bool isShowGoods, bool isIgnoreAward,
                      std::string commands);

    // The caller becomes the sole owner of the new record, which keeps no reference to the row.
    static std::unique_ptr<BattleEventOption> DeserializeBattleEventOption(const JsonNode& row) {
        return std::make_unique<BattleEventOption>(row);
    }

    std::int32_t id() const { return _id; }
    // The text getters return references into the record, valid only while it lives.
    const std::string& title() const { return _title; }
    const std::string& dialogue() const { return _dialogue; }
    const std::string& des() const { return _des; }
    const std::string& awards() const { return _awards; }
    bool isShowGoods() const { return _isShowGoods; }
    bool isIgnoreAward() const { return _isIgnoreAward; }
    const std::string& commands() const { return _commands; }

    // Gives the static id through a base reference, when the concrete type is not known.
    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    // Members are initialised in this order, whatever order a constructor lists them in.
    std::int32_t _id;
    std::string _title;
    std::string _dialogue;
    std::string _des;
    std::string _awards;
    bool _isShowGoods;
    bool _isIgnoreAward;
    std::string _commands;
};

}  // namespace QuarnConfig
