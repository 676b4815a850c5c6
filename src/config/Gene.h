// A gene of the family (table TbGene, keyed by id): bought with gene points between runs, it
// raises hero attributes and grants skills at the start of each fight.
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

class Gene final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("Gene");

    explicit Gene(const JsonNode& row);
    Gene(std::string id, UIInfo uiInfo, std::int32_t page, std::int32_t ladder, bool isDominant,
         std::int32_t price, std::vector<std::string> skill, float upGrade,
         std::vector<std::string> bindId, std::vector<std::int32_t> typeId,
         std::vector<float> advanced);

    static std::unique_ptr<Gene> DeserializeGene(const JsonNode& row) {
        return std::make_unique<Gene>(row);
    }

    const std::string& id() const { return _id; }
    const UIInfo& ui_info() const { return _uiInfo; }
    // The page of the gene screen
    std::int32_t page() const { return _page; }
    // Price rise per level: level L costs price + L * ladder
    std::int32_t ladder() const { return _ladder; }
    // True: dominant tier; false: recessive
    bool isDominant() const { return _isDominant; }
    std::int32_t price() const { return _price; }
    const std::vector<std::string>& skill() const { return _skill; }
    // Added per gene level to each attribute of typeId
    float upGrade() const { return _upGrade; }
    // Genes of which any one at level 3 or above unlocks this one; empty: no condition
    const std::vector<std::string>& bindId() const { return _bindId; }
    // Hero attribute ids (1 to 30, as equipment numbers them)
    const std::vector<std::int32_t>& typeId() const { return _typeId; }
    // Extra amount by advanced level: entry n - 1 for level n
    const std::vector<float>& advanced() const { return _advanced; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _id;
    UIInfo _uiInfo;
    std::int32_t _page;
    std::int32_t _ladder;
    bool _isDominant;
    std::int32_t _price;
    std::vector<std::string> _skill;
    float _upGrade;
    std::vector<std::string> _bindId;
    std::vector<std::int32_t> _typeId;
    std::vector<float> _advanced;
};

}  // namespace QuarnConfig
