// A piece of equipment (table TbEquip, keyed by id); the id is also the name of its item in
// the player's inventory. `attributes` is the one fixed array of the configuration rows: its
// length is the JSON array's.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"
#include "config/KeyValue.h"
#include "config/UIInfo.h"

namespace QuarnConfig {

class Equip final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("Equip");

    explicit Equip(const JsonNode& row);
    Equip(std::string id, UIInfo uiInfo, std::int32_t weaponsType, std::int32_t equipType,
          std::int32_t rarity, std::string path, std::int32_t price, std::vector<std::string> skill,
          std::string story, std::string effectText, std::vector<KeyValue> attributes);

    static std::unique_ptr<Equip> DeserializeEquip(const JsonNode& row) {
        return std::make_unique<Equip>(row);
    }

    const std::string& id() const { return _id; }
    const UIInfo& ui_info() const { return _uiInfo; }
    std::int32_t weaponsType() const { return _weaponsType; }
    // 0 weapon, 1 head, 2 clothing, 3 back
    std::int32_t equipType() const { return _equipType; }
    std::int32_t rarity() const { return _rarity; }
    const std::string& path() const { return _path; }
    // The gold for turning an offered piece into gold
    std::int32_t price() const { return _price; }
    const std::vector<std::string>& skill() const { return _skill; }
    const std::string& story() const { return _story; }
    // The special-effect line; empty hides it
    const std::string& effectText() const { return _effectText; }
    std::span<const KeyValue> attributes() const { return _attributes; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _id;
    UIInfo _uiInfo;
    std::int32_t _weaponsType;
    std::int32_t _equipType;
    std::int32_t _rarity;
    std::string _path;
    std::int32_t _price;
    std::vector<std::string> _skill;
    std::string _story;
    std::string _effectText;
    std::vector<KeyValue> _attributes;
};

}  // namespace QuarnConfig
