// One card of the card table (table TbCard, keyed by id). Using a card in battle does the
// first it has of: its skills, its weapon, its blessing loot; a card with none cannot be used.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"
#include "config/LootItem.h"
#include "config/UIInfo.h"

namespace QuarnConfig {

class Card final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("Card");

    explicit Card(const JsonNode& row);
    Card(std::string id, std::int32_t rare, bool hasStar, UIInfo uiInfo, std::int32_t price,
         std::int32_t slotPoint, std::vector<std::string> skill, std::string weapon,
         std::vector<LootItem> lootBless);

    static std::unique_ptr<Card> DeserializeCard(const JsonNode& row) {
        return std::make_unique<Card>(row);
    }

    const std::string& id() const { return _id; }
    std::int32_t rare() const { return _rare; }
    // Shows the super-star mark
    bool has_star() const { return _hasStar; }
    const UIInfo& ui_info() const { return _uiInfo; }
    // The gold that selling the card gives
    std::int32_t price() const { return _price; }
    // The slot-point budget of extra skills on the equipment a weapon card gives
    std::int32_t slot_point() const { return _slotPoint; }
    // Skill ids used on the hero
    const std::vector<std::string>& skill() const { return _skill; }
    // The equipment offered; empty for none
    const std::string& weapon() const { return _weapon; }
    // Weighted blessing ids; one is offered
    const std::vector<LootItem>& loot_bless() const { return _lootBless; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _id;
    std::int32_t _rare;
    bool _hasStar;
    UIInfo _uiInfo;
    std::int32_t _price;
    std::int32_t _slotPoint;
    std::vector<std::string> _skill;
    std::string _weapon;
    std::vector<LootItem> _lootBless;
};

}  // namespace QuarnConfig
