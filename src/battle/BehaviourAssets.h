// The behaviour assets of skills and buffs: "Skill/{id}" (a SkillConfigLogic) and "Buffs/{id}" (a
// BuffConfigData), one JSON file each under the asset root (platform::Resources, kind Behaviour).
//
// Contract:
// - Skill(id) and Buff(id) give the asset's prototype, read on the first request and kept; callers
//   clone it (SkillData and BuffData do) and never change it.
// - A missing asset, or one that does not read (bad JSON, an unknown kind or field, a value of the
//   wrong kind), gives null and is logged once, as an error naming the file, the place, the kind
//   and the field (BehaviourReader); no error is raised.
// - Parse* read an asset's text without keeping anything, for the content check.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/BuffConfigData.h"
#include "battle/SkillConfigLogic.h"

class BehaviourAssets {
public:
    template <typename T>
    struct Parsed {
        std::unique_ptr<T> asset;
        // Empty when the asset read.
        std::string fault;
    };

    static const SkillConfigLogic* Skill(int32_t id);
    static const BuffConfigData* Buff(int32_t id);

    // "Skill/10000" and "Buffs/12002"; the file adds ".json".
    static std::string SkillPath(int32_t id);
    static std::string BuffPath(int32_t id);

    // file names the asset in the fault line; name is the asset's name ("12002").
    static Parsed<SkillConfigLogic> ParseSkill(std::string_view text, const std::string& file);
    static Parsed<BuffConfigData> ParseBuff(std::string_view text, const std::string& file,
                                            const std::string& name);

    static void ResetForTests();
};
