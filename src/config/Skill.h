// A configuration-table skill (table TbSkill, keyed by id): when it fires and what its
// effects do. Cards, blessings, genes, equipment, other skills' group_skill and shop products of
// type 8 name skills by this id. Effect n of `effect` (counted from 0) applies the stats effect
// named id + "_" + n.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/ConfigTypeId.h"
#include "config/JsonNode.h"
#include "config/SkillEffect.h"
#include "config/SkillTrigger.h"

namespace QuarnConfig {

class Skill final : public ConfigRecord {
public:
    static constexpr std::int32_t TypeId = ConfigTypeId("Skill");

    explicit Skill(const JsonNode& row);
    Skill(std::string id, std::vector<std::string> groupSkill, std::string des,
          std::int32_t isPassive, float cooldown, std::int32_t passiveLifetime,
          std::int32_t passiveLifecount, std::int32_t rare, bool usePoint, std::int32_t slotPoint,
          std::int32_t slotWeight, std::vector<SkillTrigger> trigger,
          std::vector<SkillEffect> effect);

    static std::unique_ptr<Skill> DeserializeSkill(const JsonNode& row) {
        return std::make_unique<Skill>(row);
    }

    const std::string& id() const { return _id; }
    // Skills used and removed together with this one (followed at most 10 deep)
    const std::vector<std::string>& group_skill() const { return _groupSkill; }
    // The description shown to the player
    const std::string& des() const { return _des; }
    // 1: passive, added to the hero and fired by its triggers; anything else is used at once
    std::int32_t is_passive() const { return _isPassive; }
    float cooldown() const { return _cooldown; }
    // Seconds after which a passive skill expires; 0 or less: never
    std::int32_t passive_lifetime() const { return _passiveLifetime; }
    // Firings after which a passive skill is removed; 0 or less: no limit
    std::int32_t passive_lifecount() const { return _passiveLifecount; }
    // Rarity grade 0 to 5
    std::int32_t rare() const { return _rare; }
    // The skill can be drawn for a card's slot points
    bool use_point() const { return _usePoint; }
    // Its cost in slot points
    std::int32_t slot_point() const { return _slotPoint; }
    // Its weight when skills are drawn for slot points
    std::int32_t slot_weight() const { return _slotWeight; }
    const std::vector<SkillTrigger>& trigger() const { return _trigger; }
    // Applied in list order
    const std::vector<SkillEffect>& effect() const { return _effect; }

    std::int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

private:
    std::string _id;
    std::vector<std::string> _groupSkill;
    std::string _des;
    std::int32_t _isPassive;
    float _cooldown;
    std::int32_t _passiveLifetime;
    std::int32_t _passiveLifecount;
    std::int32_t _rare;
    bool _usePoint;
    std::int32_t _slotPoint;
    std::int32_t _slotWeight;
    std::vector<SkillTrigger> _trigger;
    std::vector<SkillEffect> _effect;
};

}  // namespace QuarnConfig
