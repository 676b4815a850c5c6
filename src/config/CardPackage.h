// A card package (table TbCardPackage, keyed by id).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"
#include "config/LootItem.h"

namespace QuarnConfig {

class CardPackage final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("CardPackage");

    explicit CardPackage(const JsonNode& row);
    CardPackage(std::string id, std::string des, std::int32_t rewardTimes,
                std::vector<LootItem> lootList);

    static std::unique_ptr<CardPackage> DeserializeCardPackage(const JsonNode& row) {
        return std::make_unique<CardPackage>(row);
    }

    const std::string& id() const { return _id; }
    // The package's shown name
    const std::string& des() const { return _des; }
    // How many entries are drawn from loot_list
    std::int32_t reward_times() const { return _rewardTimes; }
    // Weighted card or package ids, drawn with replacement
    const std::vector<LootItem>& loot_list() const { return _lootList; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _id;
    std::string _des;
    std::int32_t _rewardTimes;
    std::vector<LootItem> _lootList;
};

}  // namespace QuarnConfig
