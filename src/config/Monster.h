// One monster (table TbMonster, keyed by id). Monsters with a non-empty name fill the wave
// pools of their race; the id is also the skin the monster's figure wears.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"

namespace QuarnConfig {

class Monster final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("Monster");

    explicit Monster(const JsonNode& row);
    Monster(std::string id, std::string name, std::int32_t melee, std::int32_t raceType,
            std::int32_t raceSkillId, std::int32_t skillId, std::int32_t size);

    static std::unique_ptr<Monster> DeserializeMonster(const JsonNode& row) {
        return std::make_unique<Monster>(row);
    }

    const std::string& id() const { return _id; }
    // Empty keeps the monster out of the wave pools
    const std::string& name() const { return _name; }
    // 0: fills melee places; 1: ranged places
    std::int32_t melee() const { return _melee; }
    // An EnemyRaceType value
    std::int32_t raceType() const { return _raceType; }
    // Above 0: the battle engine's passive skill whose trigger rules the unit gets
    std::int32_t raceSkillId() const { return _raceSkillId; }
    // Above 0: the battle engine's slot skill the monster may be given
    std::int32_t skillId() const { return _skillId; }
    // Drawn only for a wave whose count of monsters of its kind equals this
    std::int32_t size() const { return _size; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _id;
    std::string _name;
    std::int32_t _melee;
    std::int32_t _raceType;
    std::int32_t _raceSkillId;
    std::int32_t _skillId;
    std::int32_t _size;
};

}  // namespace QuarnConfig
