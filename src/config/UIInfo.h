// Display data of a card, blessing, piece of equipment or gene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class UIInfo final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("UIInfo");

    explicit UIInfo(const JsonNode& row);
    UIInfo(std::string name, std::string des, std::string iconPath);

    static std::unique_ptr<UIInfo> DeserializeUIInfo(const JsonNode& row) {
        return std::make_unique<UIInfo>(row);
    }

    const std::string& name() const { return _name; }
    const std::string& des() const { return _des; }
    // Icon resource path; for cards relative to "UI/Card/"
    const std::string& icon_path() const { return _iconPath; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _name;
    std::string _des;
    std::string _iconPath;
};

}  // namespace QuarnConfig
