// A monster skill (table TbMonsterSkill, keyed by id). Loaded and validated; nothing reads it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

// An integer id with a text name, both set on construction and without setters. The id is not
// checked for duplicates here.
class MonsterSkill final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("MonsterSkill");

    // Explicit, so passing a node where a MonsterSkill is expected does not compile.
    explicit MonsterSkill(const JsonNode& row);
    MonsterSkill(std::int32_t id, std::string name);

    // The caller owns the new record, which is built by the JSON constructor above.
    static std::unique_ptr<MonsterSkill> DeserializeMonsterSkill(const JsonNode& row) {
        return std::make_unique<MonsterSkill>(row);
    }

    std::int32_t id() const { return _id; }
    const std::string& name() const { return _name; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::int32_t _id;
    std::string _name;
};

}  // namespace QuarnConfig
