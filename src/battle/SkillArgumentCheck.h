// The argument rules of one skill asset against its CfgSkill row, for `kelvaro --check-content`.
// Its kinds declare what they read (SkillReads); a release reads, for each target, the effects in
// order (the damage hook inside the effects that call it), then the use hook and the kill hook
// after the last target's effects, then what is read later (at the next attack, when a shield
// breaks) from wherever the cursor stands. The rules:
// - the longest such path reads no more arguments than the row holds;
// - nothing reads after a read that depends on play, since its argument would shift;
// - a later read follows no read that depends on play, other than those of its own effect (which
//   are sure to have happened when the later read comes), so its argument is fixed;
// - every buff id the kinds name has its asset "Buffs/{id}".
// Each broken rule is one issue on "Skill/{id}.json".
#pragma once

#include <cstdint>
#include <vector>

#include "config/ContentIssue.h"

struct SkillConfigLogic;

class SkillArgumentCheck {
public:
    static std::vector<ContentIssue> Check(int32_t id, const SkillConfigLogic& logic,
                                           int32_t argumentCount);
};
