// The stat definitions asset of a kind of figure (a JSON text resource, "Stats/Figure"): the
// stats every set made from it starts with, and the effects that can land on those sets.
//
//   { "stats": [ { "name": "Hp", "value": 0, "min": 0, "max": "HpMaxReal",
//                  "regen": "HpRecover*(1+HpRecoverP)" },
//                { "name": "HpMaxReal", "formula": "floor(HpMax+HpMaxP*HpMax)" }, ... ],
//     "effects": [ { "name": "NormalAttack",
//                    "changes": [ { "op": "damage", "stat": "Hp", "value": "...", ... } ] } ] }
//
// A stat: "name"; "value" (0); "min" (0) and "max" (1e9), each a number or an expression text;
// "formula" (a derived stat); "regen" (a rate per second) and "regenEnabled" (true when a rate is
// given). An effect: "name" and "changes", each with "op" ("add", "lasting", "damage"), "stat",
// "value" and, for damage, "critChance", "critFactor", "reduce", "defence", "absorb" (a stat
// name) and "drain" (EffectChange.h).
//
// Parse keeps every stat and effect that reads and describes each one that does not (a missing
// name, a duplicate, a wrong kind, an unknown op, an expression that does not parse: that
// expression's field is left out). Load parses an asset once per path and logs its problems;
// what it gives is shared by every set made from it and never changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/stats/EffectDefinition.h"
#include "platform/stats/StatDefinition.h"

namespace platform {

class StatDefinitions {
public:
    // Null when the text is not a JSON object; problems then holds why.
    static std::shared_ptr<const StatDefinitions> Parse(std::string_view text,
                                                        std::vector<std::string>& problems);
    // Null (logged) when the resource is missing or does not read at all.
    static std::shared_ptr<const StatDefinitions> Load(std::string_view path);

    const std::vector<StatDefinition>& Stats() const { return _stats; }
    const std::vector<EffectDefinition>& Effects() const { return _effects; }
    const StatDefinition* FindStat(std::string_view name) const;
    const EffectDefinition* FindEffect(std::string_view name) const;

    static void ResetForTests();

private:
    std::vector<StatDefinition> _stats;
    std::vector<EffectDefinition> _effects;
    std::unordered_map<std::string_view, size_t> _statIndex;
    std::unordered_map<std::string_view, size_t> _effectIndex;
};

}  // namespace platform
