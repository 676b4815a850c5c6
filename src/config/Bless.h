// A blessing (table TbBless, keyed by id). Offers pick a rarity first, then a blessing of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"
#include "config/UIInfo.h"

namespace QuarnConfig {

class Bless final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("Bless");

    explicit Bless(const JsonNode& row);
    Bless(std::string id, std::int32_t rare, UIInfo uiInfo, std::vector<std::string> skill,
          std::string story);

    static std::unique_ptr<Bless> DeserializeBless(const JsonNode& row) {
        return std::make_unique<Bless>(row);
    }

    const std::string& id() const { return _id; }
    std::int32_t rare() const { return _rare; }
    const UIInfo& ui_info() const { return _uiInfo; }
    // Skills applied to the hero while the blessing is active
    const std::vector<std::string>& skill() const { return _skill; }
    const std::string& story() const { return _story; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _id;
    std::int32_t _rare;
    UIInfo _uiInfo;
    std::vector<std::string> _skill;
    std::string _story;
};

}  // namespace QuarnConfig
