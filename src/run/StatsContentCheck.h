// The stats part of `kelvaro --check-content`: the figure stat definitions ("Stats/Figure") read
// as the game reads them, checked against the skill table. It reports, in this order:
// - a stat or effect definition that does not read (the definitions' own problems, among them
//   every expression that does not parse);
// - a skill trigger condition or "add,..." amount that does not parse once the unit's rewrite
//   ("owner." dropped, "target." to "target:") is made;
// - a stat name that an expression, an effect or the game's code reads and nothing defines
//   (the run-time "passive_..." and "..._level" stats aside);
// - a TbSkill effect the unit hands to the stats (any kind but its own) without its effect
//   "{id}_{n}", and an effect of that form (every effect but "NormalAttack") that names no such
//   TbSkill effect; and a missing "NormalAttack".
// Check works on given texts and rows, so fixtures can break one rule at a time; Run reads the
// asset root and the table set the configuration check built.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/ContentIssue.h"

class StatsContentCheck {
public:
    struct SkillEffectRow {
        std::string type;
        std::string value;
    };
    struct SkillRow {
        std::string id;
        std::vector<std::string> conditions;
        std::vector<SkillEffectRow> effects;
    };

    static constexpr std::string_view kDefinitionsPath = "Stats/Figure";

    static std::vector<ContentIssue> Run();
    // Without a skill table (haveSkills false) the rules that need one are skipped.
    static std::vector<ContentIssue> Check(std::string_view definitionsText,
                                           const std::vector<SkillRow>& skills,
                                           bool haveSkills = true);

    // The effect kinds the unit carries out itself rather than as stats effects.
    static bool IsUnitKind(std::string_view type);
    // The unit's rewrite of a content expression into the stats language.
    static std::string ToStatsText(std::string_view text);
};
