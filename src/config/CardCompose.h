// A recipe that makes one card of two (table TbCardCompose, keyed by id); the two cards may
// be combined in either order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class CardCompose final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("CardCompose");

    explicit CardCompose(const JsonNode& row);
    CardCompose(std::int32_t id, std::string result, std::vector<std::string> cards);

    static std::unique_ptr<CardCompose> DeserializeCardCompose(const JsonNode& row) {
        return std::make_unique<CardCompose>(row);
    }

    std::int32_t id() const { return _id; }
    // The card made
    const std::string& result() const { return _result; }
    // The two ingredient cards
    const std::vector<std::string>& cards() const { return _cards; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::int32_t _id;
    std::string _result;
    std::vector<std::string> _cards;
};

}  // namespace QuarnConfig
